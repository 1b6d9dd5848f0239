/*
 * Maps the end of the tween to that of the command: success completes it, another end fails it
 * with TaskCancelled.
 */
#include "Foundation/Commands/TweenCommand.h"

namespace Brindle {

void TweenCommand::Kill() {
    _tween.Kill();
    Complete();
}

void TweenCommand::HandleStart() {
    _tween.Play().AsTask().Finally(WhileRunning(), [this](const Task<>& played) {
        if (played.IsSucceeded()) {
            Complete();
        } else {
            Fail(std::make_exception_ptr(TaskCancelled()));
        }
    });
}

} // namespace Brindle
