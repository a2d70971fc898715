/*
 * Reads and writes integer settings through one helper that tells a missing or non-numeric entry
 * from a stored zero, so that callers can apply their own defaults.
 */
#include "RegistryOptions.h"

#include "GameFlags.h"

#include <QSettings>

namespace {

bool ReadNumber(const QSettings& settings, const char* key, long long& value)
{
    bool read = false;
    value = settings.value(QStringLiteral("Options/") + QLatin1String(key)).toLongLong(&read);
    return read;
}

} // namespace

bool ReadOptionFlag(const QSettings& settings, const char* key, bool byDefault)
{
    long long value = 0;
    return ReadNumber(settings, key, value) ? value != 0 : byDefault;
}

int ReadOptionNumber(const QSettings& settings, const char* key, int last, int byDefault)
{
    long long value = 0;
    // The range is checked before narrowing, so a stored number too big for an int gives the
    // default instead of a wrapped value.
    return ReadNumber(settings, key, value) && value >= 0 && value <= last ? static_cast<int>(value) : byDefault;
}

unsigned int LoadOptionalRules()
{
    const QSettings settings;
    long long rules = 0;
    long long high = 0;
    const unsigned int low = ReadNumber(settings, "rules", rules) ? static_cast<unsigned int>(rules) : 0u;
    const unsigned int upper = ReadNumber(settings, "rules32", high) ? static_cast<unsigned int>(high) : 0u;
    // For a saved set of 0x00030005, "rules32" holds 3, and 3 << 16 restores 0x00030000; a missing
    // entry adds no bits.
    return low | (upper << 16);
}

void SaveOptionalRules(unsigned int rules)
{
    // Cleared ahead of both writes, so neither entry carries the bit.
    rules &= ~static_cast<unsigned int>(RULE_NUCLEAR_TERMINATION);
    QSettings settings;
    settings.setValue(QStringLiteral("Options/rules"), rules);
    settings.setValue(QStringLiteral("Options/rules32"), rules >> 16);
}
