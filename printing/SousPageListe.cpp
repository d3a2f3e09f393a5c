/*
 * Lets the user pick columns and a kind of film list, previews the list in a tree, and writes it
 * to a web page, text or spreadsheet file, which it then tries to open. Controls are first built
 * without texts; labels are set separately, and stored choices are replayed through the same
 * handlers that serve clicks. The tick boxes decide the model's columns, a view command fills the
 * rows, and exports take those rows or, for a plain list of titles, can read them afresh. Long
 * work pumps the event loop, so a busy flag turns handlers away and guarded pointers detect the
 * page being destroyed meanwhile.
 */
#include "SousPageListe.h"

#include "ControlesImpression.h"
#include "Emplacement.h"
#include "ExportsListe.h"
#include "Libelles.h"
#include "ModeleApercu.h"
#include "Ouverture.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "TitresFilms.h"
#include "Vb.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeView>

#include <numeric>

namespace {

const QString kListeImp = QStringLiteral("ListeImp");
const QString kImpPlus = QStringLiteral("ImpPlus");
// Indexed by button number. The null entry belongs to the button that writes no file, and
// fichierListe gives an empty path for it.
const char *const kFichiers[4] = {"Liste.htm", "Liste.txt", nullptr, "Liste.xlsx"};

// The title column of the preview (twips).
constexpr qint64 kLargeurTitre = 4000;
// The column boxes in the frame FrEdit: two rows.
constexpr qint64 kLargeurBoite = 2295, kHauteurBoite = 375;
constexpr qint64 kGaucheBoites = 150, kHautBoites = 150, kPasLignes = 450;
// "Voir Liste" after a list of titles: dark blue.
constexpr qint64 kCouleurTitres = 0x800000;

// The kinds are numbered 0 and 2, but the two option buttons sit in slots 0 and 1 of their array.
int IndexGenre(int genre) { return genre == int(GenreListe::Simple) ? 0 : 1; }

void Placer(QWidget *w, qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur)
{
    // Callers give twips; the conversion to pixels happens here.
    w->setGeometry(EnPixels({gauche, haut, largeur, hauteur}));
}

} // namespace

// While a fill or an export runs, nothing on the sub-page can start another one or change
// the rows being written; the controls get back their state afterwards.
class SousPageListe::Occupation {
public:
    // Must live in a scope that ends after the preview is shown again, since the destructor gives
    // the keyboard focus back to visible controls only.
    explicit Occupation(SousPageListe &page) : m_page(&page)
    {
        // Disabling the controls stops the user, while this flag also stops handlers that are
        // called directly from code.
        page.m_occupe = true;
        // The command that has the keyboard keeps it: Qt would hand it on to the next control
        // that can take it (the main toolbar, far from here) when the command is disabled.
        QWidget *focus = QApplication::focusWidget();
        // True when the focused widget is w itself or sits inside it, such as a tick box in the
        // frame.
        const auto tient = [focus](QWidget *w) { return focus && (w == focus || w->isAncestorOf(focus)); };
        bool dedans =
            tient(page.m_frEdit) || tient(page.m_impSupp[0]) || tient(page.m_impSupp[1]) || tient(page.m_apercu);
        for (Tessaro::Pavonet *b : page.m_editer)
            dedans = dedans || tient(b);
        if (dedans) {
            m_focus = focus;
            // Done before anything is disabled; afterwards Qt would already have moved the focus
            // elsewhere.
            focus->clearFocus();
        }
        for (QWidget *w : std::initializer_list<QWidget *>{page.m_frEdit, page.m_impSupp[0], page.m_impSupp[1]}) {
            // States are saved in list order, and the destructor walks the same list to put them
            // back. Changing one list means changing the other.
            m_etats.push_back(w->isEnabled());
            w->setEnabled(false);
        }
        for (Tessaro::Pavonet *b : page.m_editer) {
            m_etatsBoutons.push_back(b->Enabled());
            b->setEnabled(false);
        }
        // A click on a header sorts the model, which must not happen while its rows are being
        // filled or written.
        page.m_apercu->header()->setSectionsClickable(false);
    }
    ~Occupation()
    {
        // Events are processed during the work, so the page may have been destroyed before this
        // object; its controls are then gone too.
        if (!m_page)
            return;
        SousPageListe &page = *m_page;
        int i = 0;
        for (QWidget *w : std::initializer_list<QWidget *>{page.m_frEdit, page.m_impSupp[0], page.m_impSupp[1]})
            w->setEnabled(m_etats[size_t(i++)]);
        for (size_t b = 0; b < page.m_editer.size(); ++b)
            page.m_editer[b]->setEnabled(m_etatsBoutons[b]);
        page.m_apercu->header()->setSectionsClickable(true);
        page.m_occupe = false;
        // Focus returns only if no other widget has taken it in the meantime and the old one can
        // still receive it.
        if (m_focus && !QApplication::focusWidget() && m_focus->isEnabled() && m_focus->isVisible())
            m_focus->setFocus(Qt::OtherFocusReason);
    }

private:
    // Both pointers turn null by themselves if their object is deleted while events are processed.
    QPointer<SousPageListe> m_page;
    QPointer<QWidget> m_focus;
    std::vector<bool> m_etats, m_etatsBoutons;
};

SousPageListe::SousPageListe(Programme &programme, QWidget *frame) : QObject(frame), m_programme(programme)
{
    setObjectName(QStringLiteral("ListeFilms"));
    // Only builds and connects the controls. Their texts come from ChargerLib and their stored
    // state from Initialiser.
    creerControles(frame);
}

SousPageListe::~SousPageListe() = default;

void SousPageListe::creerControles(QWidget *frame)
{
    BandeTitre(frame, QStringLiteral("Titre"));

    m_frEdit = new QFrame(frame);
    m_frEdit->setObjectName(QStringLiteral("FrEdit"));
    m_frEdit->setFrameShape(QFrame::StyledPanel);
    m_sel1 = new QLabel(m_frEdit);
    m_sel1->setObjectName(QStringLiteral("Sel1"));
    m_sel1->setTextFormat(Qt::PlainText);
    Placer(m_sel1, kGaucheBoites + 255, kHautBoites, kLargeurBoite - 255, kHauteurBoite);
    // The title first, then the boxes in their order, five to a row.
    int place = 1;
    for (int i = 0; i < kNombreBoites; ++i) {
        auto *boite = new QCheckBox(m_frEdit);
        boite->setObjectName(QStringLiteral("Sel(%1)").arg(i));
        m_sel[size_t(i)] = boite;
        // toggled also fires when code changes the box, which is why Initialiser blocks signals
        // before ticking one.
        connect(boite, &QCheckBox::toggled, this, [this, i] { Sel_Click(i); });
        // The hidden box still takes its slot in m_sel, so box numbers stay equal to array
        // indexes, but it uses up no place in the grid.
        if (i == kBoiteCachee) {
            boite->hide();
            continue;
        }
        // Place 0 is the title's. Place 1 falls at 150 + 2295 = 2445 twips from the left on the
        // first row; place 5 starts the second row, at 150 from the left and 150 + 450 = 600 from
        // the top.
        Placer(boite, kGaucheBoites + (place % 5) * kLargeurBoite, kHautBoites + (place / 5) * kPasLignes,
               kLargeurBoite, kHauteurBoite);
        ++place;
    }

    m_apercu = new QTreeView(frame);
    m_apercu->setObjectName(QStringLiteral("Apercu"));
    m_modele = new ModeleApercu(this);
    m_apercu->setModel(m_modele);
    m_apercu->setRootIsDecorated(false);
    // Lets the view skip measuring each row, which matters for a long catalogue.
    m_apercu->setUniformRowHeights(true);
    m_apercu->setAllColumnsShowFocus(true);
    m_apercu->setAlternatingRowColors(true);
    m_apercu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_apercu->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView *entetes = m_apercu->header();
    entetes->setSectionsClickable(true);
    // The arrow appears only once the user has sorted; rebuilding the columns hides it again.
    entetes->setSortIndicatorShown(false);
    entetes->setStretchLastSection(false);
    entetes->setSectionResizeMode(QHeaderView::Interactive);
    connect(entetes, &QHeaderView::sectionClicked, this, &SousPageListe::Apercu_ColumnClick);

    m_groupeGenres = new QButtonGroup(this);
    for (const int genre : {0, 2}) {
        auto *option = new QRadioButton(frame);
        option->setObjectName(QStringLiteral("ImpSupp(%1)").arg(genre));
        m_impSupp[size_t(IndexGenre(genre))] = option;
        // The kind serves as the button's id, so idToggled hands back 0 or 2 directly.
        m_groupeGenres->addButton(option, genre);
    }
    // The kind follows the option, whatever ticked it (mouse, keys, screen reader).
    connect(m_groupeGenres, &QButtonGroup::idToggled, this, [this](int genre, bool coche) {
        // Changing the option toggles two buttons, one off and one on; only the one switched on
        // counts.
        if (coche)
            ImpSupp_Click(genre);
    });

    for (int b = 0; b < 4; ++b) {
        auto *bouton = new Tessaro::Pavonet(frame);
        bouton->setObjectName(QStringLiteral("Editer(%1)").arg(b));
        connect(bouton, &Tessaro::Pavonet::Click, this, [this, b] { Editer_Click(b); });
        m_editer[size_t(b)] = bouton;
    }
    // Needs the four buttons to exist. There is nothing in the preview to export yet.
    activerExports(false);

    // Over the preview while it fills.
    m_chargement = new Panneau3D(frame);
    m_chargement->setObjectName(QStringLiteral("Chargement"));
    m_chargement->setBackColor(QColor(0x50, 0x5A, 0x6E));
    auto *fond = new Panneau3D(m_chargement);
    fond->setObjectName(QStringLiteral("FondCh"));
    // Light until the page's background picture comes.
    fond->setBackColor(QColor(0xEC, 0xEC, 0xEC));
    auto *message = new QLabel(m_chargement);
    message->setObjectName(QStringLiteral("L(2)"));
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignCenter);
    m_pb = new QProgressBar(m_chargement);
    m_pb->setObjectName(QStringLiteral("PB"));
    m_pb->setTextVisible(false);
    m_chargement->hide();
}

QRadioButton *SousPageListe::ImpSupp(int genre) const { return m_impSupp[size_t(IndexGenre(genre))]; }

QWidget *SousPageListe::Chargement() const { return m_chargement; }

GenreListe SousPageListe::genre() const
{
    return m_impSupp[0]->isChecked() ? GenreListe::Simple : GenreListe::Standard;
}

void SousPageListe::ChargerLib(const TableLibelles &lib)
{
    using DeclarationLibelles::EsperluettesLitterales;
    m_sel1->setText(lib[221]);
    m_frEdit->setAccessibleName(DeclarationLibelles::TexteAffiche(lib[347]));
    for (int i = 0; i < kNombreBoites; ++i)
        m_sel[size_t(i)]->setText(EsperluettesLitterales(LegendeBoite(lib, i)));
    m_impSupp[0]->setText(EsperluettesLitterales(lib[348]));
    m_impSupp[1]->setText(EsperluettesLitterales(lib[349]));
    // Button b takes label 350 + b, so button 3 takes 353.
    for (int b = 0; b < 4; ++b)
        m_editer[size_t(b)]->setCaption(lib[350 + b]);
    m_apercu->setAccessibleName(DeclarationLibelles::TexteAffiche(lib[352]));
    m_pb->setAccessibleName(DeclarationLibelles::TexteAffiche(lib[87]).trimmed());
    // The preview's columns take the new headers at once.
    QStringList entetes;
    for (int boite : m_modele->boites())
        entetes << LegendeBoite(lib, boite);
    m_modele->renommerColonnes(m_sel1->text(), entetes);
}

void SousPageListe::Initialiser()
{
    const Reglages &r = m_programme.reglages();
    // Starts from the title column alone; each stored box then adds its own through Sel_Click.
    reconstruireColonnes(false);
    for (int i = 0; i < kNombreBoites; ++i)
        if (i != kBoiteCachee && r.lire(kListeImp, Str(i)) == QLatin1String("O")) {
            {
                // With the signal blocked, the explicit call below is the single run of Sel_Click
                // for this box instead of a second one.
                const QSignalBlocker bloque(m_sel[size_t(i)]);
                m_sel[size_t(i)]->setChecked(true);
            }
            Sel_Click(i);
        }
    // Only 0 and 2 are kinds, so a stored 1 ends up as 2, the standard list.
    qint64 genre = r.lireEntier(kSectionSettings, kImpPlus, 2, 0, 2);
    if (genre != 0)
        genre = 2;
    {
        const QSignalBlocker bloque(m_groupeGenres);
        ImpSupp(int(genre))->setChecked(true);
    }
    ImpSupp_Click(int(genre));
}

void SousPageListe::activerExports(bool actif)
{
    // The view button is left out: it must stay usable to make the preview that enables these
    // three.
    for (const int b : {ListeHtml, ListeTxt, ListeExcel})
        m_editer[size_t(b)]->setEnabled(actif);
}

void SousPageListe::ImpSupp_Click(int genre)
{
    if (m_occupe || (genre != 0 && genre != 2))
        return;
    // When called from code rather than by the option itself, the option is brought into line
    // without triggering this handler again.
    if (!ImpSupp(genre)->isChecked()) {
        const QSignalBlocker bloque(m_groupeGenres);
        ImpSupp(genre)->setChecked(true);
    }
    // A standard list is exported from the preview's rows, so it needs some. A list of titles can
    // be read at export time, so its exports are enabled even with an empty preview.
    if (genre == int(GenreListe::Standard)) {
        m_editer[VoirListe]->setEnabled(true);
        activerExports(m_modele->nombre() > 0);
    } else {
        activerExports(true);
    }
    m_programme.reglages().ecrire(kSectionSettings, kImpPlus, QString::number(genre));
}

// Sets the model's columns to the title plus, if asked, the ticked boxes in box order. Widths go
// back to their defaults, so any the user has dragged are lost.
void SousPageListe::reconstruireColonnes(bool avecBoites)
{
    QList<int> boites;
    QStringList entetes;
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    if (avecBoites)
        for (int i = 0; i < kNombreBoites; ++i)
            if (m_sel[size_t(i)]->isChecked()) {
                boites << i;
                entetes << LegendeBoite(lib, i);
            }
    m_modele->definirColonnes(m_sel1->text(), boites, entetes);
    QHeaderView *h = m_apercu->header();
    h->resizeSection(0, PixelsDepuisTwips(kLargeurTitre));
    // Section 0 is the title, so the column of boites[c] is section c + 1.
    for (qsizetype c = 0; c < boites.size(); ++c)
        h->resizeSection(int(c + 1), PixelsDepuisTwips(LargeurColonne(boites[c])));
    h->setSortIndicatorShown(false);
}

void SousPageListe::Sel_Click(int boite)
{
    if (m_occupe || boite < 0 || boite >= kNombreBoites)
        return;
    // The preview no longer matches the boxes: it must be made again before an export.
    if (m_modele->nombre() > 0) {
        m_modele->vider();
        activerExports(false);
    }
    const bool coche = m_sel[size_t(boite)]->isChecked();
    if (coche) {
        // Ticking rebuilds every column, which puts the new one in its place by box order.
        // Unticking below removes just one column and keeps the widths of the others.
        reconstruireColonnes(true);
    } else {
        QList<int> boites = m_modele->boites();
        QStringList entetes;
        // Starts at 1 to skip the title, so that headers and boxes share the same positions.
        for (int c = 1; c < m_modele->columnCount(); ++c)
            entetes << m_modele->entete(c);
        const qsizetype position = boites.indexOf(boite);
        // The box may have no column, for instance after a list of titles has reduced the preview
        // to the title; nothing is removed then.
        if (position >= 0) {
            boites.removeAt(position);
            entetes.removeAt(position);
            // Widths are read before the columns change. With boxes 2, 5 and 7, unticking 5 gives
            // position 1, so section 2 is skipped and the widths of sections 0, 1 and 3 go to the
            // new sections 0, 1 and 2.
            QList<int> largeurs;
            for (int c = 0; c < m_modele->columnCount(); ++c)
                if (c != position + 1)
                    largeurs << m_apercu->header()->sectionSize(c);
            m_modele->definirColonnes(m_modele->entete(0), boites, entetes);
            for (qsizetype c = 0; c < largeurs.size(); ++c)
                m_apercu->header()->resizeSection(int(c), largeurs[c]);
        }
    }
    // An unticked box is stored as an empty text; Initialiser ticks a box only on "O".
    m_programme.reglages().ecrire(kListeImp, Str(boite), coche ? QStringLiteral("O") : QString());
}

void SousPageListe::Apercu_ColumnClick(int colonne)
{
    if (m_occupe || colonne < 0 || colonne >= m_modele->columnCount())
        return;
    // The direction flips at every accepted click, even when the click is on another column than
    // the last one.
    m_ordreTri = m_ordreTri == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_modele->sort(colonne, m_ordreTri);
    m_apercu->header()->setSortIndicatorShown(true);
    m_apercu->header()->setSortIndicator(colonne, m_ordreTri);
}

SuiviListe SousPageListe::suivi()
{
    // Shared, so that copies of the returned callback keep time with the same clock.
    auto chrono = std::make_shared<QElapsedTimer>();
    chrono->start();
    QPointer<SousPageListe> garde(this);
    // Progress callback for the long reads and writes: true means carry on, false that the page is
    // gone. The page pointer is tested before any member is touched.
    return [this, garde, chrono](qint64 fait, qint64 total) {
        if (!garde)
            return false;
        // Calls that come too soon return at once, so the bar and the event loop do not slow down
        // the work on each film.
        if (chrono->elapsed() < m_respiration)
            return true;
        // The bar counts in int, so larger 64-bit totals are capped, and the value is capped to
        // the same maximum.
        m_pb->setMaximum(int(std::min<qint64>(total, std::numeric_limits<int>::max())));
        m_pb->setValue(int(std::min<qint64>(fait, m_pb->maximum())));
        // Repaints the bar and keeps the window alive, but may run code that destroys this page;
        // hence the fresh test of the pointer on return.
        QCoreApplication::processEvents();
        chrono->restart();
        return !garde.isNull();
    };
}

void SousPageListe::montrerChargement(bool visible)
{
    if (visible) {
        // A range of 0 to 0 makes Qt show a busy bar, until the first progress report sets a real
        // maximum.
        m_pb->setRange(0, 0);
        m_pb->setValue(0);
        m_chargement->raise();
        m_chargement->show();
    } else {
        m_chargement->hide();
    }
}

void SousPageListe::ChargerListeApercu()
{
    if (m_occupe)
        return;
    FilmsListe films;
    QString erreur;
    bool lu = false;
    QPointer<SousPageListe> garde(this);
    {
        // The inner block ends before the error message is shown, so the controls are usable again
        // by then.
        Occupation occupation(*this);
        montrerChargement(true);
        m_apercu->hide();
        lu = LireListeFilms(m_programme.catalogue(), m_modele->boites(), films, suivi(), &erreur);
        // The page was destroyed during the reading: no member may be used from here on.
        // Occupation makes the same test in its destructor.
        if (!garde)
            return;
        if (lu)
            m_modele->remplir(std::move(films), GenreListe::Standard);
        m_apercu->show();
        montrerChargement(false);
    }
    // A reading that stops without an error text is not reported.
    if (!lu && !erreur.isEmpty())
        mMain::Informer(QStringLiteral("Le catalogue ne peut pas être lu : %1").arg(erreur));
}

void SousPageListe::ChargerListeApercuSupp(const QStringList &titres)
{
    if (m_occupe)
        return;
    // Declared first and so destroyed last among the steps here: the controls come back once the
    // preview is filled and visible.
    Occupation occupation(*this);
    montrerChargement(true);
    m_apercu->hide();
    m_modele->remplir(ListeDeTitres(titres), GenreListe::Simple);
    montrerChargement(false);
    m_apercu->show();
}

QString SousPageListe::dossierImpression() const { return m_programme.dossier().fichier(QStringLiteral("print")); }

QString SousPageListe::fichierListe(int bouton) const
{
    // Gives an empty path for a button out of range or one without a file.
    if (bouton < 0 || bouton > 3 || !kFichiers[bouton])
        return {};
    return QDir(dossierImpression()).filePath(QLatin1String(kFichiers[bouton]));
}

void SousPageListe::Editer_Click(int bouton)
{
    // The button's own state is tested as well, so a direct call cannot run a disabled command.
    if (m_occupe || bouton < 0 || bouton > 3 || !m_editer[size_t(bouton)]->Enabled())
        return;
    // Tried for every button, but a failure stops only the exports; the preview needs no folder.
    const bool dossierPret = QDir().mkpath(dossierImpression());
    if (bouton != VoirListe) {
        if (!dossierPret) {
            mMain::Informer(QStringLiteral("Le dossier %1 ne peut pas être créé : la liste n'est pas écrite.")
                                .arg(QDir::toNativeSeparators(dossierImpression())));
            return;
        }
        exporter(bouton);
        return;
    }
    // Old rows go before the columns change, so the new columns never show rows from an earlier
    // list.
    m_modele->vider();
    if (genre() == GenreListe::Standard) {
        reconstruireColonnes(true);
        QPointer<SousPageListe> garde(this);
        ChargerListeApercu();
        // Must follow the fill: when Occupation ends it restores the states the buttons had
        // before, and this sets them from the new row count. The page may also have been destroyed
        // during the fill.
        if (garde)
            activerExports(m_modele->nombre() > 0);
        return;
    }
    // Titles read again, so that films added since the start are listed.
    reconstruireColonnes(false);
    QStringList titres;
    QString erreur;
    if (!LireTitresFilms(m_programme.catalogue(), titres, &erreur))
        mMain::Informer(QStringLiteral("Le catalogue ne peut pas être lu : %1").arg(erreur));
    ChargerListeApercuSupp(titres);
    m_editer[VoirListe]->setForeColor(CouleurDepuisValeur(kCouleurTitres));
    montrerChargement(false);
    // Enabled whatever the row count, because listeAExporter reads the titles itself when the
    // preview is empty.
    activerExports(true);
}

// Prepares what the writers receive and returns false if the catalogue cannot be read. When titles
// are read afresh, liste points into titres, so the caller must keep titres alive and unchanged
// until the writing is over.
bool SousPageListe::listeAExporter(ListeAExporter &liste, FilmsListe &titres)
{
    if (genre() == GenreListe::Standard) {
        liste = m_modele->aExporter(GenreListe::Standard);
        return true;
    }
    // A list of titles is written as the preview shows it, or else read afresh.
    if (m_modele->genre() == GenreListe::Simple && m_modele->nombre() > 0) {
        liste = m_modele->aExporter(GenreListe::Simple);
        return true;
    }
    QStringList lus;
    QString erreur;
    if (!LireTitresFilms(m_programme.catalogue(), lus, &erreur)) {
        mMain::Informer(QStringLiteral("Le catalogue ne peut pas être lu : %1").arg(erreur));
        return false;
    }
    titres = ListeDeTitres(lus);
    liste.genre = GenreListe::Simple;
    liste.enteteTitre = m_sel1->text();
    liste.films = &titres;
    liste.ordre.resize(titres.size());
    // Freshly read titles keep the order they were read in: three titles give 0, 1, 2.
    std::iota(liste.ordre.begin(), liste.ordre.end(), 0);
    return true;
}

void SousPageListe::exporter(int bouton)
{
    ListeAExporter liste;
    FilmsListe titres;
    // Runs before the controls are blocked, and has already told the user about any failure.
    if (!listeAExporter(liste, titres))
        return;
    const QString chemin = fichierListe(bouton);
    QString erreur;
    bool ecrit = false;
    QPointer<SousPageListe> garde(this);
    {
        Occupation occupation(*this);
        montrerChargement(true);
        const SuiviListe s = suivi();
        if (bouton == ListeHtml)
            ecrit = EcrireListeHtml(chemin, liste, s, &erreur);
        else if (bouton == ListeTxt)
            ecrit = EcrireListeTexte(chemin, liste, DeclarationLibelles::Libelles(), s, &erreur);
        else
            ecrit = EcrireListeTableur(chemin, liste, s, &erreur);
        // The page was destroyed while writing; not even the loading panel may be touched.
        if (!garde)
            return;
        montrerChargement(false);
    }
    const QString nom = QDir::toNativeSeparators(chemin);
    if (!ecrit) {
        // A writer that stops without an error text ends the export silently.
        if (!erreur.isEmpty())
            mMain::Informer(QStringLiteral("Le fichier %1 ne peut pas être écrit : %2").arg(nom, erreur));
        return;
    }
    mMain::AnnoncerEtat(QStringLiteral("La liste est écrite dans le fichier %1.").arg(nom));
    // The desktop answers a moment later: no program for the file is told then.
    const auto nonOuverte = [nom](const QString &raison) {
        mMain::Informer(
            QStringLiteral("La liste a été écrite dans le fichier %1, mais elle n'a pas pu être ouverte. %2")
                .arg(nom, raison));
    };
    QString raison;
    // Failure can come in two ways: at once, as a false return with the reason in raison, or later
    // through the callback, with a non-empty text. The callback holds its own copy of the file
    // name and nothing of the page, so it still works after this method has returned.
    if (!OuvrirAvecProgrammeAssocie(chemin, &raison, [nonOuverte](const QString &echec) {
            if (!echec.isEmpty())
                nonOuverte(echec);
        }))
        nonOuverte(raison);
}
