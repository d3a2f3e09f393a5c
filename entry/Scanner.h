#pragma once

#include "AjustementPhoto.h"
#include "ImageScanner.h"
#include "Page.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class BoutonRuban;
class FrmNumerisation;
class Numeriseur;
class Panneau3D;
class QLabel;

// Page 5 of the main window: a picture scanned, or opened from a file, is turned a
// quarter either way, mirrored, and saved. The commands "C:0" to "C:6" press the
// hidden buttons Boutons(0) to Boutons(6); a disabled button ignores its command.
class Scanner : public Page {
    Q_OBJECT
public:
    explicit Scanner(Programme &programme, QWidget *parent = nullptr);
    ~Scanner() override;

    void ChargerLib() override;
    void RechargerFond() override;
    void BoutonScan(int n);
    void SousCommande(int n) override { BoutonScan(n); }

    // The commands. The scan answers later, through its window; the others are done on return.
    void NumeriserImage();
    bool OuvrirFichier();
    bool SauvegarderFichier();
    void Pivoter_90(); // a quarter turn to the left
    void Pivoter90();  // a quarter turn to the right
    void FlipHoriz();
    void FlipVert();
    // Fits PhotoScan1's picture into Cadre as PhotoScan.
    void ReafficherPhoto();

    // The file dialogs, replaceable in tests: an empty answer is a cancel.
    struct DemandeFichier {
        bool enregistrer = false;
        QString dossier; // where the dialog starts
        QString nom;     // the name it proposes
        QString filtre;  // "text|patterns"
    };
    using ChoixFichier = std::function<QString(const DemandeFichier &demande)>;
    void DefinirChoixFichier(ChoixFichier choix) { m_choixFichier = std::move(choix); }

    BoutonRuban *Boutons(int n) const;
    // The picture shown (empty after a save), the picture at its natural size, and the
    // last transform's result or the last picture saved.
    const QImage &ImagePhotoScan() const { return m_imagePhotoScan; }
    const QImage &PhotoScan1() const { return m_photoScan1; }
    const QImage &PhotoScan2() const { return m_photoScan2; }
    // The full path of the last picture opened.
    QString Tag() const { return m_tag; }
    QLabel *PhotoScan() const { return m_photoScan; }
    // The scan window while it is open.
    FrmNumerisation *FenetreNumerisation() const;
    // Where the picture is fitted and where it went, in twips.
    RectTwips PlaceCadre() const { return m_placeCadre; }
    RectTwips PlacePhoto() const { return m_placePhoto; }

protected:
    void Disposer() override;
    void Afficher() override;
    qint64 ReductionHauteur() const override;

private:
    void Boutons_Click(int n);
    void recevoirNumerisation(const QImage &image);
    void retourner(Retournement retournement);
    void ajuster(bool numerisation);
    void afficherImage();
    void activerBoutons(bool tous);
    void synchroniserCommandes();
    QString choisirFichier(const DemandeFichier &demande);

    std::array<BoutonRuban *, 7> m_boutons{};
    QLabel *m_l, *m_ss, *m_cadreListe2, *m_cadre, *m_photoScan;
    Panneau3D *m_p2;
    QWidget *m_pb, *m_pbCadre;
    QImage m_imagePhotoScan, m_photoScan1, m_photoScan2;
    QString m_tag;
    // The name the file dialogs last held: the save proposes it again.
    QString m_nomDialogue;
    double m_gaucheP2, m_hautP2;
    RectTwips m_placeCadre, m_placePhoto;
    std::unique_ptr<Numeriseur> m_numeriseur;
    QPointer<FrmNumerisation> m_fenetreNumerisation;
    ChoixFichier m_choixFichier;
};
