#pragma once

#include "CStr.h"

class QWidget;

// Asks for the address of the host to call, "name or number[:port]",
// offering the last one typed; false when cancelled. Outside Latin-1 a
// character becomes "?".
bool AskHostAddressInDialog(QWidget* parent, CStr& address);
