/*
 * Plays each beep through the installed sink, or through QApplication when none is set.
 */
#include "Beep.h"

#include <QApplication>

namespace {
BeepSink& Sink()
{
    static BeepSink sink;
    return sink;
}
} // namespace

void SystemBeep()
{
    if (Sink())
        Sink()();
    else
        QApplication::beep();
}

void SetBeepSink(BeepSink sink)
{
    Sink() = std::move(sink);
}
