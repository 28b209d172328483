#pragma once
#include "platform/forms/Ablak.h"

#include <QString>
#include <memory>

namespace Ui { class PolvexWFelhasznaloiKezikonyvForm; }

namespace polvex {

// The user manual: the whole manual as rich text inside the window, shown
// from its beginning at every opening; "Nyomtatás" prints its plain text.
// The same manual lies in the program folder as one RTF file (`kFajlnev`).
class PolvexWFelhasznaloiKezikonyvForm : public forms::Ablak {
    Q_OBJECT

public:
    static constexpr const char* kFajlnev = "PolvexW_Kezikonyv.rtf";

    explicit PolvexWFelhasznaloiKezikonyvForm(QWidget* parent = nullptr);
    ~PolvexWFelhasznaloiKezikonyvForm() override;

    void nyomtatas(); // "Nyomtatás"

protected:
    void letrehozas() override;
    void betoltes() override;

private:
    std::unique_ptr<Ui::PolvexWFelhasznaloiKezikonyvForm> ui;
};

} // namespace polvex
