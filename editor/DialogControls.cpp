/*
 * Carries values between the dialogs' widgets and the editor's data in both directions. Typed text
 * is parsed by hand, so malformed input still yields a number or a name and not an error. The list
 * helpers store a code as item data beside each label, and GetChoice and SelectChoice work on that
 * data, so callers deal in codes and not in row positions.
 */
#include "DialogControls.h"

#include "CObOrganization.h"
#include "EditorNames.h"
#include "Vocabulary.h"

#include <QComboBox>

#include <algorithm>
#include <climits>

void SetControlId(QWidget& control, int id)
{
    control.setObjectName(GetControlName(id));
}

QString GetControlName(int id)
{
    return QStringLiteral("id%1").arg(id);
}

int ReadNumber(const QString& text)
{
    int at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    long long number = 0;
    // Capping at INT_MAX + 1 after each digit keeps the long long from overflowing however long
    // the text is, and still leaves room for INT_MIN: "-2147483648" reaches 2147483648 here and
    // negates to INT_MIN, while the same digits unsigned are clamped to 2147483647 below.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        number = std::min(number * 10 + (text[at].unicode() - '0'), static_cast<long long>(INT_MAX) + 1);
    if (negative)
        number = -number;
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

QString FormatRange(int range, int minRange)
{
    return minRange == 0 ? FormatNumber(range) : QStringLiteral("%1/%2").arg(range).arg(minRange);
}

void ReadRange(const QString& text, int& range, int& minRange)
{
    // ReadNumber stops at the slash by itself, so "12/3" gives 12 here and 3 below.
    range = ReadNumber(text);
    const qsizetype slash = text.indexOf('/');
    minRange = slash < 0 ? 0 : ReadNumber(text.mid(slash + 1));
}

QString FormatNumber(int number)
{
    return QString::number(number);
}

CStr ToText(const QString& text)
{
    return CStr(text.toLatin1().constData());
}

QString FromText(const CStr& text)
{
    return QString::fromLatin1(text.GetText());
}

CStr ReadName(const QString& text)
{
    qsizetype first = 0, last = text.size();
    const auto isBlank = [](QChar c) { return c == ' ' || c == '\t'; };
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return ToText(text.mid(first, last - first));
}

std::string CheckOrganizationName(const CStr& name)
{
    // A throwaway organisation holds the name so that IsWritable decides; its other arguments are
    // fixed, so the answer varies only with the name.
    CObOrganization organization(NATIONALITY_AMERICAN, ECHELON_ARMY, nullptr);
    organization.m_id = 0;
    organization.m_name = name;
    return organization.IsWritable() ? "" : "The name is too long for a line of the file";
}

void FillNationList(QComboBox& list, const std::filesystem::path& base, int side)
{
    list.clear();
    for (int nationality = 0; nationality < NATIONALITY_COUNT; ++nationality) {
        // With an error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        if (side != -1 && GetNationalitySide(nationality) != side)
            continue;
        if (std::filesystem::is_directory(base / GetNationalityToken(nationality), error))
            list.addItem(QString::fromLatin1(GetNationalityName(nationality)), nationality);
    }
    // QComboBox selects the first item added to an empty list, so the selection is cleared after
    // filling.
    list.setCurrentIndex(-1);
}

void FillCategoryList(QComboBox& list, const std::vector<int>& echelons)
{
    list.clear();
    for (int echelon : echelons)
        list.addItem(QString::fromLatin1(GetEchelonFullName(echelon)), echelon);
    list.setCurrentIndex(-1);
}

int GetChoice(const QComboBox& list)
{
    return list.currentIndex() < 0 ? -1 : list.currentData().toInt();
}

void SelectChoice(QComboBox& list, int value)
{
    // findData gives -1 for a value that is not in the list, which setCurrentIndex takes as no
    // selection.
    list.setCurrentIndex(list.findData(value));
}
