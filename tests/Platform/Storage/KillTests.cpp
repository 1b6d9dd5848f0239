/*
 * Kills a writing process at varied moments and checks what the next start finds on the disk. A
 * forked child restarts the engine and, for one count after another, adds a document, saves two
 * records, drains the files and then sends the count through a pipe. The parent waits for a first
 * count, sleeps, kills the child and reads the pipe to its end. The test restarts on the same data
 * and compares the stored counts with the last one sent.
 */
#include "Engine/Core/Json.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Storage/FileStore.h"
#include "Platform/Storage/RecordStore.h"
#include "Support/PlatformTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Brindle {
namespace {

class KillTest : public PlatformTest {
protected:
    int RunCount() { return static_cast<int>(Get<DocumentTable>().GetAll("Runs").size()); }
    int Stored(std::string_view name) { return Get<RecordStore>().Load(name, Json::array({0})).front(); }

    /// Counts up in the backend and in two records for ever, and tells the pipe once a count is safe.
    [[noreturn]] void WriteUntilKilled(int pipe) {
        Restart();
        const std::string padding(50'000, 'x');
        // Goes on from the documents already stored, so that counts and documents stay equal from
        // round to round.
        for (int count = RunCount() + 1;; ++count) {
            Get<IDocumentStore>().Add("Runs", {{"Padding", padding}});
            Get<RecordStore>().Save("first", {count, padding});
            Get<RecordStore>().Save("second", {count, padding});
            Get<FileStore>().Drain();
            Step();
            if (write(pipe, &count, sizeof count) < 0) {
                _exit(1);
            }
        }
    }

    /// Gives the last count that the killed process had called safe.
    int KillAWriterAfter(std::chrono::microseconds delay) {
        // The engine must be down before the fork, since the child starts its own on the same data
        // folder.
        StopEngine();
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            close(ends[0]);
            WriteUntilKilled(ends[1]);
        }
        // The parent's copy of the writing end has to go, or the last read would wait for ever
        // instead of meeting the end of the pipe.
        close(ends[1]);
        int safe = 0;
        // Blocks until one count is through, so even a delay of zero kills a writer that is at
        // work.
        EXPECT_GT(read(ends[0], &safe, sizeof safe), 0);
        std::this_thread::sleep_for(delay);
        if (writer > 0) {
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
        }
        // Empties the pipe; the read that meets its end leaves the last count in place.
        while (read(ends[0], &safe, sizeof safe) > 0) {
        }
        close(ends[0]);
        return safe;
    }
};

TEST_F(KillTest, AKilledProcessLeavesEveryWriteWholeAndInOrder) {
    for (int round = 0; round < 15; ++round) {
        const int safe = KillAWriterAfter(std::chrono::microseconds(round * 900));
        Restart();
        // With 7 as the last count sent, a kill during the next pass may leave 8 documents, 8 in
        // "first" and 7 in "second". The order of the writes forbids a later one without the
        // earlier, and a ninth document cannot exist before 8 is sent.
        EXPECT_GE(Stored("second"), safe);
        EXPECT_GE(Stored("first"), Stored("second"));
        EXPECT_GE(RunCount(), Stored("first"));
        EXPECT_LE(RunCount(), safe + 1);
    }
    EXPECT_FALSE(HasLogged("damaged"));
}

} // namespace
} // namespace Brindle
