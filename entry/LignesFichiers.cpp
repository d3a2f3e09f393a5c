/*
 * Shows a film's video files as numbered rows in a scroll box and keeps their paths in m_lignes. A
 * change edits the paths, calls montrer to refresh the captions, tooltips and accessible names,
 * calls RangerFichiers to place the rows, and emits fichiersModifies last, so that a listener
 * finds the rows settled. Widgets are added and removed at the end only: taking out a middle row
 * moves paths, not widgets. The constructor adds the first row and no method removes the last one
 * left, so front() and back() need no test.
 */
#include "LignesFichiers.h"

#include "AccessibiliteControles.h"
#include "Base.h"
#include "FichiersEtLiens.h"
#include "Libelles.h"
#include "Partage.h"
#include "Questions.h"
#include "ServicesImport.h"
#include "Vb.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>

namespace {

constexpr qint64 kEcartLignes = 100;   // between a label and the next one, above the first
constexpr qint64 kBoutonAuDessus = 20; // a file button stands this much above its label
constexpr qint64 kSousDerniere = 100;  // below the last file button
// Kept free at the right of the file buttons in Analyse mode, in twips.
constexpr qint64 kBarreDefilement = 300;

QString ChoisirFichierVideo(QWidget *parent, const QString &actuel)
{
    // A filled row proposes the folder of its present file; an empty row passes an empty folder
    // on.
    const QString dossier = actuel.isEmpty() ? QString() : QFileInfo(actuel).absolutePath();
    return ChoisirFichier(parent, FiltresVideos(), dossier);
}

// A file button: its caption from the left, a long path shortened in its middle so that
// the file name stays in view. Its text stays whole for accessibility tools.
class BoutonFichier : public QPushButton {
public:
    explicit BoutonFichier(QWidget *parent) : QPushButton(parent) { setFocusPolicy(Qt::StrongFocus); }
    void definir(const QString &legende, bool abreger)
    {
        m_abreger = abreger;
        setText(legende);
        // setText does nothing when the text is unchanged, yet m_abreger may have changed: the
        // repaint is asked for explicitly.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws only the bevel; with the caption left in the option, it could be drawn a
        // second time under the one painted below.
        option.text.clear();
        p.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect zone = rect().adjusted(4, 0, -4, 0);
        const QString legende = m_abreger ? fontMetrics().elidedText(text(), Qt::ElideMiddle, zone.width()) : text();
        p.drawItemText(zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(), isEnabled(), legende,
                       QPalette::ButtonText);
    }

private:
    bool m_abreger = false;
};

} // namespace

LignesFichiers::LignesFichiers(Mode mode, QWidget *parent)
    : QScrollArea(parent), m_mode(mode), m_choisir(ChoisirFichierVideo), m_contenu(new QWidget)
{
    setObjectName(QStringLiteral("SS"));
    // The rows' buttons take the keyboard, and the list scrolls to the one that has it: the
    // list itself is no stop of its own, which would show nothing.
    DefilerVersLeClavier(*this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    m_contenu->setObjectName(QStringLiteral("SS_contenu"));
    m_contenu->setAutoFillBackground(false);
    // The scroll area takes ownership of m_contenu here, and the row widgets are children of
    // m_contenu: Ligne holds plain pointers that need no cleanup at destruction.
    setWidget(m_contenu);
    viewport()->setAutoFillBackground(false);
    // Must come before RangerFichiers, which reads m_lignes.back().
    nouvelleLigne();
    RangerFichiers();
}

LignesFichiers::~LignesFichiers() = default;

void LignesFichiers::definirChoisisseur(Choisisseur choisir)
{
    // An empty function brings the default dialog back, so m_choisir can be called without a test
    // in Fichiers_Click.
    m_choisir = choisir ? std::move(choisir) : Choisisseur(ChoisirFichierVideo);
}

void LignesFichiers::definirFond(const QPixmap &fond)
{
    QPalette p = viewport()->palette();
    // A null pixmap falls back to the palette's Base brush, which removes a background set
    // earlier.
    p.setBrush(QPalette::Window, fond.isNull() ? p.brush(QPalette::Base) : QBrush(fond));
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
}

QString LignesFichiers::chemin(int ligne) const
{
    return ligne >= 0 && ligne < nombreLignes() ? m_lignes[size_t(ligne)].chemin : QString();
}

QList<FichierVideo> LignesFichiers::fichiers() const
{
    QList<FichierVideo> f;
    // Empty rows are only found at the end, so the numbers run from 1 without a gap.
    for (int k = 0; k < nombreLignes(); ++k)
        if (!m_lignes[size_t(k)].chemin.isEmpty())
            f.append({k + 1, m_lignes[size_t(k)].chemin});
    return f;
}

LignesFichiers::Ligne &LignesFichiers::nouvelleLigne()
{
    const int k = nombreLignes();
    Ligne l;
    l.lf = new QLabel(QStringLiteral("%1)").arg(k + 1), m_contenu);
    l.lf->setObjectName(QStringLiteral("LF(%1)").arg(k));
    l.lf->setTextFormat(Qt::PlainText);
    l.fichier = new BoutonFichier(m_contenu);
    l.fichier->setObjectName(QStringLiteral("Fichiers(%1)").arg(k));
    // k is captured for the life of the button. It stays the row's index because rows come and go
    // at the end only; removing widgets from the middle would leave the later buttons acting on
    // the wrong row.
    connect(l.fichier, &QPushButton::clicked, this, [this, k] { Fichiers_Click(k); });
    l.lf->setBuddy(l.fichier);
    if (m_mode == Mode::Choix) {
        l.supp = new QToolButton(m_contenu);
        l.supp->setObjectName(QStringLiteral("SuppFic(%1)").arg(k));
        l.supp->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        l.supp->setAutoRaise(true);
        connect(l.supp, &QToolButton::clicked, this, [this, k] { SuppFic_Click(k); });
    }
    m_lignes.push_back(l);
    montrer(m_lignes.back());
    return m_lignes.back();
}

void LignesFichiers::retirerDerniereLigne()
{
    // The widgets are deleted at once, not later: the caller must not be inside a signal of this
    // row's own buttons. delete on the null supp of Analyse mode does nothing.
    Ligne &l = m_lignes.back();
    delete l.lf;
    delete l.fichier;
    delete l.supp;
    m_lignes.pop_back();
}

void LignesFichiers::montrer(Ligne &l)
{
    using DeclarationLibelles::TextePropre;
    const bool vide = l.chemin.isEmpty();
    const QString numero = l.lf->text();
    if (m_mode == Mode::Choix) {
        // The cast holds because nouvelleLigne creates every file button as a BoutonFichier. The
        // empty marker is drawn whole, only a real path is shortened.
        static_cast<BoutonFichier *>(l.fichier)->definir(vide ? Partage::PointsVides() : l.chemin, !vide);
        l.fichier->setToolTip(l.chemin);
        l.fichier->setAccessibleName(vide ? TextePropre(u"Fichier %1 (vide)").arg(numero)
                                          : TextePropre(u"Fichier %1 %2").arg(numero, l.chemin));
        l.supp->setAccessibleName(DeclarationLibelles::RemplacerValeur(TextePropre(u"Retirer le fichier %1"), numero));
        l.supp->setToolTip(l.supp->accessibleName());
        l.supp->setVisible(!vide);
    } else {
        static_cast<BoutonFichier *>(l.fichier)->definir(QFileInfo(l.chemin).fileName(), true);
        l.fichier->setToolTip(l.chemin);
        l.fichier->setAccessibleName(TextePropre(u"Fichier %1 %2").arg(numero, l.chemin));
    }
}

bool LignesFichiers::definirFichier(int ligne, const QString &chemin)
{
    if (m_mode != Mode::Choix || ligne < 0 || ligne >= nombreLignes() || chemin.isEmpty())
        return false;
    // The path is refused when cutting it to the column width would lose something: a shortened
    // path would no longer lead to the file.
    if (CouperALaLargeur(chemin, kLargeurNom).size() != chemin.size()) {
        // The path is inserted by the last arg(), so a "%1" inside a file name is not taken for a
        // place marker.
        mMain::Informer(QStringLiteral("Le chemin de ce fichier est trop long pour être enregistré (%1 caractères au "
                                       "plus) :\n%2")
                            .arg(kLargeurNom)
                            .arg(chemin));
        return false;
    }
    m_lignes[size_t(ligne)].chemin = chemin;
    montrer(m_lignes[size_t(ligne)]);
    // Filling the last row makes this call add the next empty one, which can move m_lignes in
    // memory: keep no Ligne reference across it.
    RangerFichiers();
    emit fichiersModifies();
    return true;
}

void LignesFichiers::SupprimerLigneFichier(int ligne)
{
    // The trailing empty row stays: there is always one to fill.
    if (ligne < 0 || ligne >= nombreLignes() || (m_mode == Mode::Choix && ligne == nombreLignes() - 1))
        return;
    // Paths a, b, c and the empty row, with row 1 removed: they become a, c, empty, empty, then
    // the last row goes and a, c, empty remain.
    for (int j = ligne; j < nombreLignes() - 1; ++j)
        m_lignes[size_t(j)].chemin = m_lignes[size_t(j) + 1].chemin;
    // In Choix mode the clicked row is never the last, so the button whose click is being handled
    // is not the one deleted.
    if (nombreLignes() > 1) {
        retirerDerniereLigne();
    } else {
        // Reached in Analyse mode only, where the single row is emptied and then hidden by
        // RangerFichiers.
        m_lignes.front().chemin.clear();
    }
    for (Ligne &l : m_lignes)
        montrer(l);
    RangerFichiers();
    emit fichiersModifies();
}

void LignesFichiers::ajouterFichier(const QString &chemin)
{
    if (m_mode != Mode::Analyse || chemin.isEmpty())
        return;
    // The first row is empty only when there is no file at all, so it is reused then; otherwise a
    // row is added at the end.
    Ligne &l = m_lignes.front().chemin.isEmpty() ? m_lignes.front() : nouvelleLigne();
    l.chemin = chemin;
    montrer(l);
    RangerFichiers();
    emit fichiersModifies();
}

void LignesFichiers::retirerFichier(const QString &chemin)
{
    for (int k = 0; k < nombreLignes(); ++k)
        if (m_lignes[size_t(k)].chemin == chemin) {
            // Only the first match goes, even when the same path is listed twice. The loop must
            // stop here since the rows have just changed; a path that is not found emits nothing.
            SupprimerLigneFichier(k);
            return;
        }
}

void LignesFichiers::vider()
{
    while (nombreLignes() > 1)
        retirerDerniereLigne();
    m_lignes.front().chemin.clear();
    montrer(m_lignes.front());
    RangerFichiers();
    emit fichiersModifies();
}

void LignesFichiers::Fichiers_Click(int ligne)
{
    if (m_mode != Mode::Choix || ligne < 0 || ligne >= nombreLignes())
        return;
    // The chooser may run a dialog for a long time; definirFichier checks the row number again
    // afterwards. An empty answer is a cancel and keeps the present file.
    const QString choisi = m_choisir(this, chemin(ligne));
    if (!choisi.isEmpty())
        definirFichier(ligne, choisi);
}

void LignesFichiers::SuppFic_Click(int ligne)
{
    if (m_mode == Mode::Choix && !chemin(ligne).isEmpty())
        SupprimerLigneFichier(ligne);
}

void LignesFichiers::changeEvent(QEvent *evenement)
{
    QScrollArea::changeEvent(evenement);
    // Captions and accessible names are built from the interface language, so they are rebuilt;
    // the paths do not change and no signal is sent.
    if (evenement->type() == QEvent::LanguageChange)
        for (Ligne &l : m_lignes)
            montrer(l);
}

void LignesFichiers::resizeEvent(QResizeEvent *evenement)
{
    QScrollArea::resizeEvent(evenement);
    // The width of the file buttons derives from the width of the box, so each resize places the
    // rows again.
    RangerFichiers();
}

void LignesFichiers::RangerFichiers()
{
    if (m_mode == Mode::Choix && !m_lignes.back().chemin.isEmpty())
        nouvelleLigne();
    verticalScrollBar()->setValue(0);

    const qint64 largeurBoite = TwipsDepuisPixels(width());
    // In Analyse mode there is no remove button to make room for: a box of 6000 twips leaves 6000
    // - 500 - 300 = 5200 for the file button.
    const PlaceLigneFichier rangee =
        m_mode == Mode::Choix ? DisposerLigneFichier(largeurBoite, kGaucheFichier, kLargeurSuppression)
                              : PlaceLigneFichier{Positif(largeurBoite - kGaucheFichier - kBarreDefilement), 0};
    // The first label stands at 100 and its button at 80; the second label at 100 + 255 + 100 =
    // 455 and its button at 435.
    qint64 haut = kEcartLignes;
    qint64 bas = 0;
    for (size_t k = 0; k < m_lignes.size(); ++k) {
        Ligne &l = m_lignes[k];
        const CadreTwips bouton{kGaucheFichier, haut - kBoutonAuDessus, rangee.largeurFichier, kHauteurFichier};
        Placer(l.lf, {kGaucheLabel, haut, kLargeurLabel, kHauteurLabel});
        Placer(l.fichier, bouton);
        if (l.supp)
            Placer(l.supp, {rangee.gaucheSuppression, bouton.haut, kLargeurSuppression, kHauteurFichier});
        // Easy entry: no row shows before the first file.
        const bool visible = m_mode == Mode::Choix || k > 0 || !l.chemin.isEmpty();
        // Widgets created under a parent already on screen stay hidden until shown, so this call
        // also reveals new rows.
        l.lf->setVisible(visible);
        l.fichier->setVisible(visible);
        bas = bouton.bas();
        haut += kHauteurLabel + kEcartLignes;
    }
    // The scroll area does not resize its content (setWidgetResizable(false)), so the scroll range
    // depends on this height: one row ends at 80 + 300 = 380, giving 480 twips.
    m_contenu->resize(viewport()->width(), PixelsDepuisTwips(bas + kSousDerniere));
}
