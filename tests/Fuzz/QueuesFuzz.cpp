// The analytics queues that wait in the data folder for the network: one file for each sink that sends later.
#include "FuzzTarget.h"
#include "Services/Analytics/Queue/EventQueueSaveController.h"
#include "Services/Analytics/Sinks/CustomerIOExtended.h"
#include "Services/Analytics/Sinks/TarvexAnalytics.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle;
    const Fuzz::Choice choice = Fuzz::Choose(data, size, 2);
    try {
        if (choice.Reader == 0) {
            (void)EventQueueSaveController<TarvexEvent>::Decode(choice.Text);
        } else {
            (void)EventQueueSaveController<CustomerIOEvent>::Decode(choice.Text);
        }
    } catch (const std::runtime_error&) {
        // `LoadBinary` keeps the file aside and starts an empty queue.
    }
    return 0;
}
