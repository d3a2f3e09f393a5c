#pragma once

#include "AjustementPhoto.h"
#include "DispositionPlaylist.h"
#include "LecturePlaylist.h"
#include "Pages.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class Base;
class FrmFullPlayer;
class LecteurMedia;
class Panneau3D;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVideoWidget;
class VuePlaylist;

// Page 15 of the main window: the films of the play list with the selected film's picture,
// its numbered video files, and the player, in the page or full screen.
class Playlist : public PagePlaylist, private AffichageLecture {
    Q_OBJECT
public:
    explicit Playlist(Programme &programme, QWidget *parent = nullptr);
    // With another player (tests); without one, the Qt Multimedia player. Either is
    // set up at the page's first show.
    Playlist(Programme &programme, std::unique_ptr<LecteurMedia> lecteur, QWidget *parent = nullptr);
    ~Playlist() override;

    void ChargerLib() override;
    void modifierSkins() override;
    void RechargerFond() override;
    void RemovePlaylist() override;
    void QuitterPleinEcran() override;

    // Fills the list from the catalogue.
    void ChargerPlaylist();
    // The selected film: its picture, CleFilmCourant and its file rows.
    void ListeA_Click();
    void Fichiers_Click(int index);
    void Maxim_Click();
    void RetaillerListe();
    void PlacerFichiers();

    VuePlaylist *ListeA() const { return m_liste; }
    // The player and its advance, set up now when the page was never shown.
    LecturePlaylist &lecture();
    LecteurMedia &lecteur();
    // Null until the player is set up (the page's first show).
    QVideoWidget *VideoMedia() const { return m_videoMedia; }
    QPushButton *Maxim() const { return m_maxim; }
    Panneau3D *VideoTop() const { return m_videoTop; }
    QLabel *Photo() const { return m_photo; }
    QFrame *Frame() const { return m_frame; }
    QScrollArea *SS() const { return m_ss; }
    QCheckBox *ListeDrive() const { return m_listeDrive; }
    QComboBox *Drive1() const { return m_drive1; }
    int NombreFichiers() const { return int(m_fichiers.size()); }
    QPushButton *Fichiers(int i) const { return m_fichiers[size_t(i)]; }
    QLabel *LF(int i) const { return m_lf[size_t(i)]; }
    // The path of file row i, as stored (the button shows it shortened when it is long).
    QString CheminFichier(int i) const { return m_chemins.value(i); }
    // The film whose file rows are shown; 0 when none.
    qint64 FilmAffiche() const { return m_filmAffiche; }
    FrmFullPlayer *fenetrePleinEcran() const;

    // What the page asks of the main window; tests give their own.
    struct Raccords {
        // Pops bar barre up at that point of the screen.
        std::function<void(const QString &barre, const QPoint &global)> menu;
        std::function<void(const QString &cle, bool visible)> montrerCommande;
        // The plain message box.
        std::function<void(const QString &texte)> message;
    };
    void DefinirRaccords(Raccords raccords) { m_raccords = std::move(raccords); }

protected:
    void Disposer() override;
    void Afficher() override;

private:
    // AffichageLecture
    QList<qint64> FilmsListe() const override;
    QStringList FichiersDuFilm(qint64 film) const override;
    QString CheminAJouer(const QString &chemin) const override;
    void MontrerFilm(qint64 film) override;
    void AfficherTitre(const QString &titre) override;
    void MontrerLecteur(bool visible) override;
    void FermerPleinEcran() override;
    void SignalerErreur(const QString &texte) override;

    void preparerLecteur();
    void construire();
    void construireLecteur();
    void ChargerPhotoFilm(Base &catalogue, qint64 film);
    bool ChargerImage(const QString &chemin);
    void ReafficherPhoto();
    void viderPhoto();
    void ChargerFicFilm(Base &catalogue, qint64 film);
    void viderFichiers();
    void ajouterLigne();
    void remplirUnites();
    void finPleinEcran();
    void menu(const QString &barre, const QPoint &global);
    void montrerCommande(const QString &cle, bool visible);

    std::unique_ptr<LecteurMedia> m_lecteur;
    std::unique_ptr<LecturePlaylist> m_lecture;
    Raccords m_raccords;
    DispositionPlaylist m_disposition;

    Panneau3D *m_titrePlaylist = nullptr, *m_titreFichiers = nullptr;
    VuePlaylist *m_liste = nullptr;
    QFrame *m_frame = nullptr;
    QLabel *m_photo = nullptr;
    QScrollArea *m_ss = nullptr;
    QWidget *m_contenuSS = nullptr;
    std::vector<QLabel *> m_lf;
    std::vector<QPushButton *> m_fichiers;
    QStringList m_chemins;
    QFrame *m_frameVideo = nullptr;
    Panneau3D *m_videoTop = nullptr, *m_videoBottom = nullptr, *m_videoLeft = nullptr, *m_videoRight = nullptr;
    QVideoWidget *m_videoMedia = nullptr;
    QPushButton *m_maxim = nullptr;
    QCheckBox *m_listeDrive = nullptr;
    QComboBox *m_drive1 = nullptr;
    QPointer<FrmFullPlayer> m_fenetre;
    QPointer<QWidget> m_principale;

    QImage m_pasPhoto;
    // PhotoTemp: the film's picture and its natural size.
    ImageLue m_photoTemp;
    bool m_photoAffichee = false;
    bool m_listeLue = false;
    qint64 m_filmAffiche = 0;
};
