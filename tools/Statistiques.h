#pragma once

#include "Page.h"
#include "PagesEnParties.h"

#include <QPixmap>

#include <array>
#include <memory>
#include <optional>

class BoutonRuban;
class Panneau3D;
class QLabel;
class QProgressBar;
class QWebEngineView;
class RapportAPart;
namespace Tessaro {
class Pavonet;
}

// Page 3 of the main window: one statistics report (films per actor, director, country,
// genre, medium, sound type or medium type) written as an HTML page and shown. The
// commands "S:0" to "S:5" choose the report; the last one chosen comes back
// ("Statistiques"/"Index") and is rebuilt when films were added.
class Statistiques : public Page {
    Q_OBJECT
public:
    static constexpr int kAucunRapport = 99;

    explicit Statistiques(Programme &programme, QWidget *parent = nullptr);

    void ChargerLib() override;
    void RechargerFond() override;
    // Presses report button n (0 to 6) and chooses that report. Ignored while a report
    // is being built: two builds never write the report file at once.
    void BoutonStat(int n);
    void SousCommande(int n) override { BoutonStat(n); }

    // The report chosen (shown, or being built), kAucunRapport before the first.
    int ChoixCourant() const { return m_choix; }
    // A report is being built, away from the window; "Annuler" on the loading panel stops it.
    bool Occupe() const;

signals:
    // A report was written and handed to the view.
    void rapportEcrit(int n);

protected:
    void Disposer() override;
    void Afficher() override;
    qint64 ReductionHauteur() const override { return 495; } // the sub-toolbar

private:
    struct Construction;

    void creerVue();
    // Choice of report n: the report already shown is not built again; another one is
    // built (depuisAffichage: for the page's show, whose flags it then clears).
    void Boutons_Click(int n, bool depuisAffichage = false);
    // Builds report n away from the window, then writes it and shows it, or says what
    // failed and gives back the choice precedent.
    void EcrireEtAfficher(int n, int precedent, bool depuisAffichage);
    void suivre(qint64 fait, qint64 total);
    void conclure();
    void montrerChargement();
    // The report written, cut as decoupage says, handed to the view (under the loading panel,
    // whose bar goes on from debut of kPasBarre).
    void montrerRapport(const DecoupagePage &decoupage, bool avecChargement, int debut);
    // The view has the report, or stopped reading it: it takes the panel's place.
    void finirChargement();
    // "Annuler": the report being built stops; a report written stops loading, the view
    // showing what it has.
    void Annuler_Click();
    // The status line names the report on view.
    void nommerRapportMontre();
    void imagesBouton(int n, bool survol);

    struct Images {
        QPixmap normale, survol, enfoncee;
    };
    std::array<BoutonRuban *, 7> m_boutons{};
    std::array<Images, 7> m_images;
    QWebEngineView *m_web = nullptr; // made at the first show
    Panneau3D *m_chargement;
    Panneau3D *m_fondCh;
    QLabel *m_l;
    QProgressBar *m_pb;
    Tessaro::Pavonet *m_annuler;
    RapportAPart *m_rapport;
    std::shared_ptr<Construction> m_construction; // the report being built
    std::optional<DecoupagePage> m_decoupage;     // of the report on view
    int m_choix = kAucunRapport;
    int m_debutAffichage = 0; // where the view's load starts on the panel's bar
    // A show came while a report was being built: its reloads run after the build.
    bool m_afficherApres = false;
};
