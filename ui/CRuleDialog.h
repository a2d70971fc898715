#pragma once

#include <QCheckBox>
#include <QDialog>

// The optional rules of a battle: a check box for each rule bit that has
// one (box 101 + i stands for bit i), "Default" to clear them all and Help.
// A new battle's start dialogs open it to choose the rules; the Settings
// menu opens it view only, where every click is refused and changes
// nothing. However it ends, the rules are rebuilt from the boxes, so a bit
// without a box comes back cleared. The caller reads GetRules after the
// dialog has closed.
class CRuleDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        IDC_FIRST_RULE = 101, // 101 + i: the box of bit i
        IDC_LAST_RULE = 122,
        IDC_DEFAULT = 1023,
        IDC_HELP = 9,
    };
    static constexpr int RULE_BOX_COUNT = IDC_LAST_RULE - IDC_FIRST_RULE + 1;

    CRuleDialog(QWidget* parent, unsigned int rules, bool viewOnly);
    ~CRuleDialog() override;

    unsigned int GetRules() const { return m_rules; }
    bool IsViewOnly() const { return m_viewOnly; }
    // The box of an id, null where the dialog has none.
    QCheckBox* GetRuleBox(int id) const;

    void ShowRules();
    void OnRuleClicked(int id);
    void OnDefault();
    void OnHelp();

    void done(int result) override;

private:
    // A check box that a click toggles only while it is not locked.
    class CRuleBox : public QCheckBox {
    public:
        using QCheckBox::QCheckBox;
        bool m_locked = false;

    protected:
        void nextCheckState() override;
    };

    void RefuseChange();

    unsigned int m_rules;
    bool m_viewOnly;
    CRuleBox* m_boxes[RULE_BOX_COUNT] = {}; // index i: the box of bit i, null for none
};
