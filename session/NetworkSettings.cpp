/*
 * Reads the port setting, asks the player for a host address through an installed callback, and
 * splits an address into host and port. The callback has to be set before AskHostAddress can
 * succeed. ParseHostAddress reads no settings and takes the default port from its caller.
 */
#include "NetworkSettings.h"

#include <QSettings>

namespace {

const QString PORT_KEY = QStringLiteral("Network/port");
const QString HOST_KEY = QStringLiteral("Network/host");

HostAddressPrompt& Prompt()
{
    static HostAddressPrompt prompt;
    return prompt;
}

bool ReadPort(const QString& text, std::uint16_t& port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value < 1 || value > 65535)
        return false;
    port = std::uint16_t(value);
    return true;
}

} // namespace

int ReadNetworkPort()
{
    bool ok = false;
    const int port = QSettings().value(PORT_KEY, DEFAULT_NETWORK_PORT).toInt(&ok);
    return ok && port >= 0 && port <= 65535 ? port : DEFAULT_NETWORK_PORT;
}

int ReadCallerPort()
{
    const int port = ReadNetworkPort();
    return port ? port : DEFAULT_NETWORK_PORT;
}

void SetHostAddressPrompt(HostAddressPrompt prompt)
{
    Prompt() = std::move(prompt);
}

bool HasHostAddressPrompt()
{
    return bool(Prompt());
}

bool AskHostAddress(CStr& address)
{
    if (!Prompt())
        return false;
    QSettings settings;
    address = settings.value(HOST_KEY).toString().toLatin1().constData();
    if (!Prompt()(address))
        return false;
    settings.setValue(HOST_KEY, QString::fromLatin1(address.GetText()));
    return true;
}

bool ParseHostAddress(const char* text, int defaultPort, QString& host, std::uint16_t& port)
{
    const QString address = QString::fromLatin1(text).trimmed();
    QString portText;
    if (address.startsWith(u'[')) {
        const qsizetype close = address.indexOf(u']');
        if (close < 0)
            return false;
        host = address.mid(1, close - 1);
        const QString rest = address.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(u':'))
            return false;
        portText = rest.mid(1);
    } else if (address.count(u':') == 1) {
        // Exactly one colon splits off a port: "host:4000" gives "host" and "4000", while
        // "fe80::1" holds two and is taken whole as the host.
        host = address.section(u':', 0, 0);
        portText = address.section(u':', 1);
    } else {
        host = address;
    }
    if (host.isEmpty())
        return false;
    // "host:" also leaves the port text empty, but its trailing colon keeps it from the default
    // port; ReadPort then refuses it, as empty text is no number.
    if (portText.isEmpty() && !address.endsWith(u':')) {
        if (defaultPort < 1 || defaultPort > 65535)
            return false;
        port = std::uint16_t(defaultPort);
        return true;
    }
    return ReadPort(portText, port);
}
