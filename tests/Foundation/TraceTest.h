#pragma once

#include "Foundation/Commands/Commands.h"
#include "Support/TouchTest.h"

namespace Brindle {

/// A fixture for the order of callbacks, each of which leaves a word in `Trace`.
class TraceTest : public TouchTest {
public:
    std::function<void()> Note(std::string word) {
        return [this, word] { Trace += Trace.empty() ? word : " " + word; };
    }
    CommandPtr Noting(std::string word) { return Commands::Action(this, Note(std::move(word))); }
    std::string TakeTrace() { return std::exchange(Trace, {}); }

    std::string Trace;
};

} // namespace Brindle
