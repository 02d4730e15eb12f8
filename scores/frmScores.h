#pragma once

#include "scores/TopTien.h"

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// Clears the list and appends the ten list lines of the table.
void VulScoreLijst(QListWidget* lijst, const TopTien& tabel);

// The top-ten window: ten lines read from the top-ten file, and one button that closes it. It
// deletes itself when it closes, so the next opening starts from the file again.
class frmScores : public QDialog {
    Q_OBJECT
public:
    explicit frmScores(const QString& programmaMap, QWidget* parent = nullptr);

    void ToonScores();

    QLabel* Label3;
    QLabel* Label1;
    QWidget* picDisabled;
    QListWidget* lstScores;
    QPushButton* cmdSluiten;
    TopTien tabel;

private:
    QString scoreBestand;
};
