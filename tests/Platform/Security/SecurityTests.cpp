/*
 * Checks hashing and encoding against fixed results, and that a stored secret survives a keyring
 * that does not respond. The secret test puts a silent socket in place of the session bus, so the
 * store has to fall back to a file, and then restarts the engine to read the secret back.
 */
#include "Engine/Core/Text.h"
#include "Platform/Security/Crypto.h"
#include "Platform/Security/SecretStore.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/FileStore.h"
#include "Support/PlatformTest.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Brindle {
namespace {

using SecretTest = PlatformTest;

TEST(CryptoTest, MatchesKnownAnswersAndSaltsEachPassword) {
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::ToBase64("site:key"), "c2l0ZTprZXk=");
    const std::string hash = Crypto::HashPassword("secret", Crypto::PasswordCost::Minimal);
    // Each hash gets its own salt, so equal passwords give different text and must be compared
    // through VerifyPassword.
    EXPECT_NE(hash, Crypto::HashPassword("secret", Crypto::PasswordCost::Minimal));
    EXPECT_TRUE(Crypto::VerifyPassword("secret", hash));
    EXPECT_FALSE(Crypto::VerifyPassword("secret", ""));
}

TEST_F(SecretTest, ABusThatNeverAnswersCostsOneShortWaitAndTheSecretGoesToAFile) {
    const std::string busPath = DataPath() / "bus";
    sockaddr_un address{.sun_family = AF_UNIX};
    // The rest of the array is zero, so leaving the last byte free keeps the path terminated.
    busPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(bus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing ever accepts: the kernel completes the connection from the backlog, and the client
    // then waits for a reply.
    ASSERT_EQ(listen(bus, 1), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + busPath).c_str(), 1);

    KeyringSecretStore secrets(Get<DataFolder>(), Get<FileStore>());
    for (int attempt = 0; attempt < 20; ++attempt) {
        secrets.Set("password", "hush");
    }
    // Each wait that runs out gives up on the keyring with this line; counted, not timed, so that a busy machine
    // neither hides a second wait nor fails the first.
    EXPECT_EQ(std::ranges::count_if(LogLines,
                                    [](const LogLine& line) { return Contains(line.Text, "No keyring is available"); }),
              1);
    EXPECT_EQ(secrets.Get("password"), "hush");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    close(bus);

    Restart();
    EXPECT_EQ(Get<ISecretStore>().Get("password"), "hush");
    Get<ISecretStore>().Delete("password");
    EXPECT_EQ(Get<ISecretStore>().Get("password"), std::nullopt);
    EXPECT_FALSE(HasLogged("hush"));
}

} // namespace
} // namespace Brindle
