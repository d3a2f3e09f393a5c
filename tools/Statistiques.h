#pragma once

#include "Page.h"

#include <QPixmap>

#include <array>

class BoutonRuban;
class Panneau3D;
class QLabel;
class QProgressBar;
class QWebEngineView;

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

    // The report shown, kAucunRapport before the first.
    int ChoixCourant() const { return m_choix; }
    bool Occupe() const { return m_occupe; }

signals:
    // A report was written and handed to the view.
    void rapportEcrit(int n);

protected:
    void Disposer() override;
    void Afficher() override;
    qint64 ReductionHauteur() const override { return 495; } // the sub-toolbar

private:
    void creerVue();
    // Choice of report n: the report already shown is not built again. False when the
    // report could not be built (the previous one stays, and so does the choice).
    bool Boutons_Click(int n);
    // Builds report n, writes it and shows it; says what failed otherwise.
    bool EcrireEtAfficher(int n);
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
    int m_choix = kAucunRapport;
    bool m_occupe = false;
    // A show came while a report was being built: its reloads run after the build.
    bool m_afficherApres = false;
};
