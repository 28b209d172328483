#pragma once
#include "platform/forms/Ablak.h"
#include "platform/print/Jelentes.h"

#include <memory>

class QPrinter;
class QPrintPreviewWidget;

namespace print {

// The preview of a report: its pages as they will print, with "Nyomtatás"
// (the default printer), "Mentés PDF-be" and "Bezárás".
class JelentesElonezet : public forms::Ablak {
    Q_OBJECT

public:
    explicit JelentesElonezet(Jelentes jelentes, QWidget* parent = nullptr);
    ~JelentesElonezet() override;

    const Jelentes& jelentes() const { return m_jelentes; }
    // Shows another report (the same report over newer rows) in this preview.
    void jelentesCsere(Jelentes jelentes);
    int lapokSzama() const;

    void nyomtatas();
    void pdfMentes();

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override;

private:
    Jelentes m_jelentes;
    std::unique_ptr<QPrinter> m_lap; // the paper the preview shows
    QPrintPreviewWidget* m_elonezet = nullptr;
};

} // namespace print
