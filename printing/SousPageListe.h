#pragma once

#include "ListeFilms.h"

#include <QObject>

#include <array>

class ModeleApercu;
class Panneau3D;
class Programme;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QRadioButton;
class QTreeView;
class TableLibelles;
struct ListeAExporter;

namespace Tessaro {
class Pavonet;
}

// The film list (frame 2 of the printing page): the kind of list, the column boxes, the
// preview and its four buttons (HTML page, text file, preview, spreadsheet). Its controls
// stand in the frame under their own names; the page lays them out.
class SousPageListe : public QObject {
    Q_OBJECT
public:
    enum Bouton { ListeHtml = 0, ListeTxt = 1, VoirListe = 2, ListeExcel = 3 };

    SousPageListe(Programme &programme, QWidget *frame);
    ~SousPageListe() override;

    void ChargerLib(const TableLibelles &libelles);
    // At the page's start: the stored boxes are ticked (rebuilding the columns), then the
    // stored kind is chosen.
    void Initialiser();

    void ImpSupp_Click(int genre);
    // After box i was ticked or unticked.
    void Sel_Click(int boite);
    void Editer_Click(int bouton);
    // A click on a header of the preview.
    void Apercu_ColumnClick(int colonne);

    // Fill the preview: kind 2 from the catalogue, kind 0 from the titles.
    void ChargerListeApercu();
    void ChargerListeApercuSupp(const QStringList &titres);

    GenreListe genre() const;
    bool occupe() const { return m_occupe; }
    QCheckBox *Sel(int boite) const { return m_sel[size_t(boite)]; }
    QRadioButton *ImpSupp(int genre) const;
    Tessaro::Pavonet *Editer(int bouton) const { return m_editer[size_t(bouton)]; }
    QTreeView *Apercu() const { return m_apercu; }
    ModeleApercu *modele() const { return m_modele; }
    QWidget *Chargement() const;
    QProgressBar *PB() const { return m_pb; }
    Qt::SortOrder ordreTri() const { return m_ordreTri; }

    // How often long work gives the window its events back (ms).
    void definirRespiration(int ms) { m_respiration = ms; }

    // The folder "print" of the program folder and the files written there.
    QString dossierImpression() const;
    QString fichierListe(int bouton) const;

private:
    class Occupation;

    void creerControles(QWidget *frame);
    void reconstruireColonnes(bool avecBoites);
    void activerExports(bool actif);
    // Rows, columns and kind of the list an export writes.
    bool listeAExporter(ListeAExporter &liste, FilmsListe &titres);
    void exporter(int bouton);
    void montrerChargement(bool visible);
    SuiviListe suivi();

    Programme &m_programme;
    QFrame *m_frEdit = nullptr;
    QLabel *m_sel1 = nullptr;
    std::array<QCheckBox *, kNombreBoites> m_sel{};
    QButtonGroup *m_groupeGenres = nullptr;
    std::array<QRadioButton *, 2> m_impSupp{};
    std::array<Tessaro::Pavonet *, 4> m_editer{};
    QTreeView *m_apercu = nullptr;
    ModeleApercu *m_modele = nullptr;
    Panneau3D *m_chargement = nullptr;
    QProgressBar *m_pb = nullptr;
    Qt::SortOrder m_ordreTri = Qt::AscendingOrder;
    bool m_occupe = false;
    int m_respiration = 50;
};
