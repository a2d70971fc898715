#pragma once

#include "CStr.h"

#include <QString>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

class QComboBox;

// What the editor's dialogs share: control ids carried by the widgets, the
// text forms of numbers, ranges and names, and the nation and category
// lists.

// A control's id as its object name, so that the id finds it again.
void SetControlId(QWidget& control, int id);
QString GetControlName(int id);
template <typename T>
T* FindControl(const QWidget& dialog, int id)
{
    return dialog.findChild<T*>(GetControlName(id));
}

// A number as atoi reads it (leading blanks, a sign, the digits up to the
// first other character, 0 without any), clamped to the int range.
int ReadNumber(const QString& text);
// "range", or "range/minimum" when the minimum is not 0; read back, the
// minimum is the number after the first "/" (0 without one).
QString FormatRange(int range, int minRange);
void ReadRange(const QString& text, int& range, int& minRange);
QString FormatNumber(int number);

CStr ToText(const QString& text);
QString FromText(const CStr& text);
// The text without the blanks and tabs at either end, which the files
// could not give back.
CStr ReadName(const QString& text);

// Why an organisation cannot take the name (too long for a line of the
// file); empty when it can.
std::string CheckOrganizationName(const CStr& name);

// The nationalities whose nation folder exists under the base folder, by
// their names with the nationality as item data; only those of a side when
// it is not -1. Nothing is selected.
void FillNationList(QComboBox& list, const std::filesystem::path& base, int side = -1);
// Echelon full names with the codes as item data; nothing selected.
void FillCategoryList(QComboBox& list, const std::vector<int>& echelons);
// The item data of the selection; -1 when nothing is selected.
int GetChoice(const QComboBox& list);
// Selects the item whose data is the value; nothing when none has it.
void SelectChoice(QComboBox& list, int value);
