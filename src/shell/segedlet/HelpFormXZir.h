#pragma once
#include "platform/forms/Ablak.h"

#include <QString>
#include <memory>

namespace Ui { class HelpFormXZir; }

namespace polvex {

// The context help window. A window's help command puts its topic into
// `SegedletKulcs` and opens this window modally; it shows the topic's help
// file from the help folder (`segedletMappa()`), if the topic has one, and
// the user's rights levels. The topic is emptied at every opening.
class HelpFormXZir : public forms::Ablak {
    Q_OBJECT

public:
    explicit HelpFormXZir(QWidget* parent = nullptr);
    ~HelpFormXZir() override;

    // The help files lie in the folder "Segedlet" of the program folder.
    static QString segedletMappa();

    void nyomtatas(); // "Nyomtat"

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;
    void aktivalas() override;

private:
    void segedletBetoltese(const QString& fajlnev);

    std::unique_ptr<Ui::HelpFormXZir> ui;
};

} // namespace polvex
