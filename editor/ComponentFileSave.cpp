/*
 * Puts a check in front of SaveComponents and turns either way of failing into a warning box and a
 * false result.
 */
#include "ComponentFileSave.h"

#include "MessageBox.h"

#include <string>

bool SaveComponentFile(QWidget* owner, const char* caption, const CComponentDefList& list, bool readWhole,
                       const std::filesystem::path& base, int nationality)
{
    // The path serves only the messages; SaveComponents gets the base folder and nationality
    // instead.
    const std::string path = GetComponentFilePath(base, nationality).string();
    if (!readWhole) {
        ShowMessageBox(owner, path + " has a line that cannot be read: it is left as it is", caption, MESSAGE_OK,
                       ICON_WARNING);
        return false;
    }
    if (!SaveComponents(list, base, nationality)) {
        ShowMessageBox(owner, "Unable to write " + path, caption, MESSAGE_OK, ICON_WARNING);
        return false;
    }
    return true;
}
