#pragma once
#include <QDialog>

class QLabel;

namespace polvex {

// A small caption window that tells what a long step is doing. Its owner
// shows it without waiting, writes Label1, works, and hides it again. Esc in
// it raises Megszakitas.
class frmProgress : public QDialog {
    Q_OBJECT

public:
    explicit frmProgress(QWidget* owner = nullptr);

    // Shown centred over the owner, above it; the owner's code goes on at once.
    void mutat(QWidget* owner);
    void szoveg(const QString& text);
    QString szoveg() const;

signals:
    void Megszakitas();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* Label1;
};

} // namespace polvex
