#pragma once
#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui { class Form1; }
namespace desktop { class FolderLock; }

namespace dobrix {

struct Elteres;
struct Hiba;
struct TablaLepes;

// Dobrix's one window: it renews every database file of the working folder
// from the fresh copy of the current version, keeps the old files in a dated
// backup folder and copies the user's data back, table by table.
class Form1 : public QDialog {
    Q_OBJECT

public:
    // `munkaMappa`: the working folder (the current folder at start);
    // `programMappa`: the program's folder, with the fresh copies in Data/.
    Form1(QString munkaMappa, QString programMappa, QWidget* parent = nullptr);
    ~Form1() override;

    // The run: "&Indít" and the "/s" start.
    void AdatbazisFrissites();
    bool fut() const { return m_fut; }
    // The backup folder of the last run.
    QString mentesiMappa() const { return m_mentesiMappa; }

    // True when the command line (the arguments after the program's name) is
    // exactly the switch "/s", in either case: the run starts at once.
    static bool azonnaliInditas(const QStringList& argumentumok);
    // The files of a run, in order.
    static QStringList fajlLista();
    // The web address after "Dobrix02 - ", from the installation settings.
    static QString webcim(const QString& programMappa);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    struct Futas;
    // The steps of the run: the folder taken from every PolvexW; the fresh
    // copies checked and the working files locked; the backup folder made;
    // the file steps of each entry, with the table steps of its tables. Each
    // returns false when the user ended the run at its error prompt.
    bool mappaZarolas(desktop::FolderLock& zar);
    bool elokeszites(Futas& futas);
    bool mentesiMappaLetrehozas();
    bool fajlLepesek(const QString& bejegyzes, Futas& futas);
    void tablakKezdete(int darab);
    void tablaLepes(const TablaLepes& t);
    void tablaVege();

    bool folytatja(const Hiba& h);
    void nemFolytathato(const Hiba& h);
    QString elteresKerdes(const QString& bejegyzes, const Elteres& e) const;
    void esemenyek();
    void vege();

    std::unique_ptr<Ui::Form1> ui;
    QString m_munkaMappa;
    QString m_programMappa;
    QStringList m_lista;
    QString m_mentesiMappa;
    bool m_fut = false;
};

} // namespace dobrix
