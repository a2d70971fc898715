#pragma once

#include <functional>

// The platform's simple beep, as refusals sound it.
void SystemBeep();

// Where beeps go instead of the speaker: tests count them. An empty
// function restores the speaker.
using BeepSink = std::function<void()>;
void SetBeepSink(BeepSink sink);
