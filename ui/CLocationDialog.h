#pragma once

#include "CHexPair.h"
#include "CMemberCallback.h"

#include <QDialog>

#include <memory>

class CGame;
class QListWidget;

// "Location Dialog": the map's named places (labels of a font other than
// 0), listed afresh at each opening; choosing one calls the callback with
// its hex.
class CLocationDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_LIST = 101 };

    CLocationDialog(QWidget* parent, const CGame& game);
    ~CLocationDialog() override;

    void SetSelectionCallback(std::unique_ptr<CMemberCallback> callback) { m_callback = std::move(callback); }
    // (-1, -1) until a place is chosen.
    CHexPair GetChosenHex() const { return m_chosen; }
    // A label's point truncated toward zero; beyond the int range -1.
    static int ToHexCoordinate(double value);

    // OK with nothing selected chooses the first place, when there is one.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    void Choose(int row);

    const CGame& m_game;
    QListWidget* m_list;
    CHexList m_hexes; // one per row
    CHexPair m_chosen{-1, -1};
    std::unique_ptr<CMemberCallback> m_callback;
};
