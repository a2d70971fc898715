#pragma once

#include "CCoreFrame.h"

#include <functional>

// Layer 3 of the main frame: the Settings menu. Each switch turns one
// display or play setting over and shows a check mark while it is on; the
// initial view, the dock position of the hex information area and a look
// at the running battle's optional rules complete the menu.
class CSettingsFrame : public CCoreFrame {
    Q_OBJECT

public:
    CSettingsFrame();
    ~CSettingsFrame() override;

    // 1322: the battle's rules in the optional-rules dialog, view only.
    void OnOptionalRules();

protected:
    // A switch: the command sets the opposite of what the query answers,
    // and the query is its check mark.
    void BindSwitch(int id, std::function<bool()> query, std::function<void(bool)> set);

private:
    void SetBackgroundSound(bool on);
    void SetInitialView(EViewMode view);
};
