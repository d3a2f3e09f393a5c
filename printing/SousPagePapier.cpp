/*
 * Offers the paper categories and the references of the chosen one, and shows the drawing that
 * fits the chosen reference and its stored mode. Control runs downwards: InitialiserListes fills
 * the categories and calls LImp_Click, which fills the references and calls LMicroApp_Click, which
 * shows the drawing. A selection by the user enters the same chain at the list concerned. The
 * page-number panels take a side path through variante, which stores another mode and redraws
 * without touching the lists. The lists' signals are blocked while they are filled, so the
 * handlers run once, on complete lists.
 */
#include "SousPagePapier.h"

#include "ControlesImpression.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Reglages.h"

#include <QFrame>

namespace {

// The drawings in the order the layout lays them out, with their accessible names (in French).
const struct {
    // nom becomes the drawing's object name; dessin() and afficher find a drawing by comparing
    // this text exactly.
    const char *nom, *accessible;
} kDessins[] = {{"FJaquette", "Jaquette CD : face et dos"},
                {"FDVD", "Jaquette DVD"},
                {"FEtiquette", "Etiquettes CD"},
                {"FEtiquetVHS", "Etiquettes pour cassette vidéo"},
                {"FJaquette2", "Jaquettes pour boitiers CD"},
                {"FLivret", "Livrets pour boitiers CD"},
                {"FPochette", "Pochettes CD"}};

// No element gives an empty key, which covers both an empty list and a list without a current row.
QString cleDe(const QTreeWidgetItem *element)
{
    return element ? element->data(0, Qt::UserRole).toString() : QString();
}

} // namespace

SousPagePapier::SousPagePapier(Reglages &reglages, const CataloguePapier &catalogue, QWidget *parent)
    : QWidget(parent), m_reglages(reglages), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("Frames(0)"));
    m_titreCategories = BandeTitre(this, QStringLiteral("TitreListePapier"));
    m_categories = new ListePapier(this);
    m_categories->setObjectName(QStringLiteral("LImp"));
    m_titreReferences = BandeTitre(this, QStringLiteral("TitrePapier"));
    m_references = new ListePapier(this);
    m_references->setObjectName(QStringLiteral("LMicroApp"));
    m_cadre = new QFrame(this);
    m_cadre->setObjectName(QStringLiteral("SSFrame2"));
    m_cadre->setFrameShape(QFrame::StyledPanel);
    m_cadre->setAutoFillBackground(true);
    QPalette p = m_cadre->palette();
    p.setColor(QPalette::Window, QColor(0xE4, 0xE8, 0xEE));
    m_cadre->setPalette(p);
    m_cadreMarges = new QWidget(m_cadre);
    m_cadreMarges->setObjectName(QStringLiteral("CadreMarges"));
    for (const auto &d : kDessins) {
        auto *dessin = new CadreDessin(QLatin1String(d.nom), m_cadreMarges);
        // Hidden until afficher picks the one to show.
        dessin->hide();
        m_dessins.append(dessin);
    }
    // Before any layout: the drawings at their design size.
    Papiers(4291, 5715);

    // The current item is null when the list loses its selection; there is then nothing to load.
    connect(m_categories, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *courant) {
        if (courant)
            LImp_Click();
    });
    connect(m_references, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *courant) {
        if (courant)
            LMicroApp_Click();
    });
    // Must come after the drawings are created: dessin() returns null for a name it does not find,
    // and its result is used here directly.
    for (const Numero &n : kNumeros) {
        BoutonVariante *b = dessin(QLatin1String(n.dessin))->numero(QLatin1String(n.numero));
        // The method pointer and index are copied into the lambda, so one loop serves both kinds
        // of panel: the panel on FLivret calls NumLivret_Click(0).
        connect(b, &QAbstractButton::clicked, this, [this, clic = n.clic, index = n.index] { (this->*clic)(index); });
    }
    nommerDessins();
}

// Each page-number panel shows the other product of its sheet, and reads as that product.
const SousPagePapier::Numero SousPagePapier::kNumeros[4] = {
    {"FEtiquette", "NumDVD(0)", "FDVD", &SousPagePapier::NumDVD_Click, 0},
    {"FDVD", "NumDVD(1)", "FEtiquette", &SousPagePapier::NumDVD_Click, 1},
    {"FLivret", "NumLivret(0)", "FJaquette2", &SousPagePapier::NumLivret_Click, 0},
    {"FJaquette2", "NumLivret(1)", "FLivret", &SousPagePapier::NumLivret_Click, 1}};

// Called once by the constructor and again by ChargerLib, so that the names follow a change of
// language.
void SousPagePapier::nommerDessins()
{
    for (const auto &d : kDessins)
        dessin(QLatin1String(d.nom))
            ->setAccessibleName(DeclarationLibelles::TextePropre(QString::fromUtf8(d.accessible)));
    // A second pass, because a panel's description copies the name of another drawing: FDVD's
    // panel reads FEtiquette's name, which is set later than FDVD's in the first loop.
    for (const Numero &n : kNumeros)
        dessin(QLatin1String(n.dessin))
            ->numero(QLatin1String(n.numero))
            ->setAccessibleDescription(dessin(QLatin1String(n.autre))->accessibleName());
}

CadreDessin *SousPagePapier::dessin(const QString &nom) const
{
    for (CadreDessin *d : m_dessins)
        if (d->objectName() == nom)
            return d;
    return nullptr;
}

void SousPagePapier::ChargerLib(const QString &titreCategories, const QString &titreReferences)
{
    m_titreCategories->setCaption(titreCategories);
    m_titreReferences->setCaption(titreReferences);
    m_categories->definirEnTete(titreCategories);
    m_references->definirEnTete(titreReferences);
    m_categories->setAccessibleName(titreCategories.trimmed());
    m_references->setAccessibleName(titreReferences.trimmed());
    nommerDessins();
}

// Can be called again: the list is emptied and rebuilt from the catalogue, and the category comes
// from the settings.
void SousPagePapier::InitialiserListes()
{
    {
        // Without the block, setCurrentItem would already run LImp_Click, and the call at the end
        // would run it a second time. The inner braces lift the block before that call.
        const QSignalBlocker bloque(m_categories);
        m_categories->clear();
        for (const CategoriePapier &c : m_catalogue.categories()) {
            auto *element = new QTreeWidgetItem(m_categories, {c.texte});
            element->setData(0, Qt::UserRole, c.index);
        }
        const int choisie = CategorieChoisie(
            m_catalogue, m_reglages.lire(kSectionSettings, QStringLiteral("ChoixCateg"), QStringLiteral("1")));
        // If no row carries the chosen index, nothing becomes current and LImp_Click returns
        // without storing anything.
        for (int i = 0; i < m_categories->topLevelItemCount(); ++i)
            if (m_categories->topLevelItem(i)->data(0, Qt::UserRole).toInt() == choisie)
                m_categories->setCurrentItem(m_categories->topLevelItem(i));
    }
    LImp_Click();
}

void SousPagePapier::LImp_Click()
{
    QTreeWidgetItem *categorie = m_categories->currentItem();
    if (!categorie)
        return;
    const int index = categorie->data(0, Qt::UserRole).toInt();
    {
        const QSignalBlocker bloque(m_references);
        // The mark is set by row number, so it is dropped before the rows it was counted in
        // disappear.
        m_references->marquer(-1);
        m_references->clear();
        for (const ReferencePapier &r : m_catalogue.referencesDe(index)) {
            auto *element = new QTreeWidgetItem(m_references, {r.texteElement()});
            element->setData(0, Qt::UserRole, r.cle);
        }
        // With no stored reference, the first row's key is proposed; for an empty category that
        // key is empty.
        const QString cle = ReferenceChoisie(
            m_catalogue, index,
            m_reglages.lire(kSectionSettings, QStringLiteral("ChoixPaper"), cleDe(m_references->topLevelItem(0))));
        for (int i = 0; i < m_references->topLevelItemCount(); ++i)
            if (cleDe(m_references->topLevelItem(i)) == cle)
                m_references->setCurrentItem(m_references->topLevelItem(i));
    }
    // Called by hand since the selection above was made with signals blocked. If no reference
    // became current it returns at once, and the category is still stored and marked below.
    LMicroApp_Click();
    m_reglages.ecrire(kSectionSettings, QStringLiteral("ChoixCateg"), QString::number(index));
    m_categories->marquer(m_categories->indexOfTopLevelItem(categorie));
}

void SousPagePapier::LMicroApp_Click()
{
    QTreeWidgetItem *reference = m_references->currentItem();
    if (!reference)
        return;
    const QString cle = cleDe(reference);
    // The mode is read again from the settings at each choice, so a variant picked earlier with a
    // page-number panel comes back with its reference.
    afficher(DessinDeReference(m_catalogue.genre(cle), LireModesPapier(m_reglages, m_catalogue.reference(cle))));
    // Sent when the drawing has changed but before ChoixPaper is written, so a slot that reads the
    // setting finds the previous key. A slot must not refill the lists: the item pointers here and
    // in LImp_Click are used again after it.
    emit referenceChoisie();
    m_reglages.ecrire(kSectionSettings, QStringLiteral("ChoixPaper"), cle);
    m_references->marquer(m_references->indexOfTopLevelItem(reference));
}

// Exactly one drawing shows: the one of the chosen reference and mode.
void SousPagePapier::afficher(const DessinChoisi &choix)
{
    // Compared by name with the whole set, so a name that matches no drawing hides them all.
    for (CadreDessin *d : std::as_const(m_dessins))
        d->setVisible(d->objectName() == choix.dessin);
    CadreDessin *cd = dessin(QStringLiteral("FEtiquette"));
    // The two pairs exclude each other: with petitsTrous set, XXL(0) and XXL(1) show and CD(0) and
    // CD(1) hide. These forms are set even while their drawing is hidden, so it is right when it
    // next appears.
    for (int i = 0; i < 2; ++i) {
        cd->montrerForme(QStringLiteral("CD(%1)").arg(i), !choix.petitsTrous);
        cd->montrerForme(QStringLiteral("XXL(%1)").arg(i), choix.petitsTrous);
    }
    cd->montrerForme(QStringLiteral("Label1(1)"), choix.legendeEtiquette);
    cd->montrerForme(QStringLiteral("NumDVD(0)"), choix.numerosDvd);
    dessin(QStringLiteral("FDVD"))->montrerForme(QStringLiteral("NumDVD(1)"), choix.numerosDvd);
}

// Stores the mode first, then reads it back through the same functions as LMicroApp_Click, so both
// paths give the same drawing. With no known reference selected, nothing is written. ChoixPaper
// stays as it is and referenceChoisie is not sent.
void SousPagePapier::variante(bool jaquette)
{
    const QString cle = cleDe(m_references->currentItem());
    const ReferencePapier *reference = m_catalogue.reference(cle);
    if (!reference)
        return;
    EcrireModeJaquette(m_reglages, *reference, jaquette);
    afficher(DessinDeReference(reference->genre, LireModesPapier(m_reglages, reference)));
}

// Panel 0 sits on FEtiquette and stands for FDVD, so index 0 asks for the jacket; panel 1 sits on
// FDVD and leads back.
void SousPagePapier::NumDVD_Click(int index) { variante(index == 0); }

void SousPagePapier::NumLivret_Click(int index) { variante(index == 0); }

// The given size sets the scale of the drawings, but their pixel geometry comes from
// m_cadreMarges, which must therefore have its new size before the call.
void SousPagePapier::Papiers(qint64 largeur, qint64 hauteur)
{
    const QList<DessinFeuille> dessins = DessinsFeuilles(largeur, hauteur, m_catalogue);
    // A sheet without a drawing of that name is skipped.
    for (const DessinFeuille &d : dessins)
        if (CadreDessin *cadre = dessin(d.nom)) {
            // Every drawing covers the inner frame to the pixel.
            cadre->setGeometry(m_cadreMarges->rect());
            cadre->definir(d);
        }
}
