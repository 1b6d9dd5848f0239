/*
 * Gives the backend tests short access to the services they share and turns tasks into plain
 * values. Await yields a task's result or throws its fault, which FaultOf reduces to a code name.
 */
#pragma once

#include "Platform/Backend/Accounts.h"
#include "Platform/Backend/Embedded/BackendControls.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Support/PlatformTest.h"

namespace Brindle {

class BackendTest : public PlatformTest {
protected:
    IDocumentStore& Documents() { return Get<IDocumentStore>(); }
    IAccounts& Accounts() { return Get<IAccounts>(); }
    BackendControls& Controls() { return Get<BackendControls>(); }
    // Reads the table directly, not through a task, so it shows what is committed even while the
    // store's own reads fault.
    DocumentMap FieldsAt(const std::string& path) { return Get<DocumentTable>().Get(path).Fields; }
    std::string SignInAnonymously() { return Await(Accounts().SignInAnonymously())->UserId; }

    /// The name of the code that the task faults with, or "".
    std::string_view FaultOf(Task<> task) {
        try {
            Await(std::move(task));
            return "";
        } catch (const BackendError& error) {
            return error.CodeName();
        }
    }
};

} // namespace Brindle
