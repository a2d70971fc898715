#pragma once

#include "CStr.h"

#include <QString>

#include <cstdint>
#include <functional>

// The settings of network play: "Network"/"port", the port a host listens
// on (0 takes any free port) and a caller's default, and "Network"/"host",
// the host address a caller typed last.
constexpr int DEFAULT_NETWORK_PORT = 47900;
int ReadNetworkPort();
// The port a caller calls when the address names none: the setting's, or
// 47900 where that is 0.
int ReadCallerPort();

// Asks the player for the host's address, given the last one; false when
// cancelled. The application installs it; without one no address is asked.
using HostAddressPrompt = std::function<bool(CStr& address)>;
void SetHostAddressPrompt(HostAddressPrompt prompt);
bool HasHostAddressPrompt();
// The prompt over "Network"/"host", which keeps what was typed.
bool AskHostAddress(CStr& address);

// A caller's connection address: "host", "host:port", "[IPv6 address]" or
// "[IPv6 address]:port"; a bare IPv6 address takes the default port too.
// False for an empty host or a port outside 1..65535.
bool ParseHostAddress(const char* text, int defaultPort, QString& host, std::uint16_t& port);
