/*
 * Checks how a page gets its size, font and text colour. A test writes a size into Partage or
 * values into the settings, has the page or mMain apply them, then reads the widgets back. Sizes
 * in Partage count 15 units to a pixel. Partage is shared by the whole process, so init resets it
 * before a new programme is made.
 */
#include "OutilsTest.h"
#include "Page.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "PolicesCouleurs.h"
#include "Programme.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A page with a label that the font and colour changes reach and a button that they leave alone.
// The height reduction comes from the constructor, so one class serves for a page with a reduction
// and one without. Both widgets belong to fondCentre(), which deletes them.
class PageReduite : public Page {
public:
    PageReduite(Programme &programme, qint64 reduction) : Page(programme), m_reduction(reduction)
    {
        etiquette = new QLabel(QStringLiteral("Titre"), fondCentre());
        QFont f = etiquette->font();
        // Unlike the 12 points set in police, so a label that took the page's size would be
        // noticed.
        f.setPointSize(20);
        etiquette->setFont(f);
        bouton = new QPushButton(QStringLiteral("Bouton"), fondCentre());
        bouton->setObjectName(QStringLiteral("Bouton"));
    }
    QLabel *etiquette;
    QPushButton *bouton;

protected:
    // In zone units, taken off the height of the central area: 7200 - 495 leaves 6705.
    qint64 ReductionHauteur() const override { return m_reduction; }

private:
    qint64 m_reduction;
};

} // namespace

class TestProtocolePage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tailleDepuisTailleZone();
    void couleurTexte_data();
    void couleurTexte();
    void police();
    void couleurSurLaPage();
    void fenetreEtTitrePrincipal();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
};

void TestProtocolePage::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // The size test leaves "11985-7200" behind and itself begins by expecting no size at all.
    Partage::Reinitialiser();
    m_programme =
        std::make_unique<Programme>(DossierProgramme(m_env->dossierProgramme()),
                                    std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
}

// The program goes before its folder: its settings, written as it ends, would otherwise make
// the folder again in the temporary folder.
void TestProtocolePage::cleanup()
{
    m_programme.reset();
    m_env.reset();
}

void TestProtocolePage::tailleDepuisTailleZone()
{
    PageReduite catalogue(*m_programme, 495);
    // Empty: the screen's size.
    const QSize ecran = catalogue.screen()->size();
    // Pixels times 15: a screen 800 pixels wide gives 12000.
    QCOMPARE(catalogue.TaillePage().largeur, qint64(ecran.width()) * 15);
    // Width, a dash, height.
    Partage::DefinirTailleZone(QStringLiteral("11985-7200"));
    QCOMPARE(catalogue.TaillePage().largeur, qint64(11985));
    QCOMPARE(catalogue.TaillePage().hauteur, qint64(7200));
    // 800 pixels would be 12000 units; the zone says 11985, so the width of 799 checked below
    // shows that the zone decides and not the window.
    catalogue.resize(800, 480);
    catalogue.show();
    QCOMPARE(catalogue.fondCentre()->width(), 11985 / 15);
    // 6705 / 15 = 447 pixels; the page without a reduction, further down, gets the full 480.
    QCOMPARE(catalogue.fondCentre()->height(), 6705 / 15);
    PageReduite autre(*m_programme, 0);
    autre.resize(800, 480);
    autre.show();
    QCOMPARE(autre.fondCentre()->height(), 7200 / 15);
}

void TestProtocolePage::couleurTexte_data()
{
    QTest::addColumn<QString>("couleur");
    QTest::addColumn<QString>("perso");
    // An invalid QColor means that no colour must be read.
    QTest::addColumn<QColor>("attendue");
    QTest::newRow("automatic") << "FORECOLOUR:AUTOMATIC"
                               << "" << QColor(Qt::black);
    // The custom value is present and readable, but counts only when the colour setting says
    // CUSTOM.
    QTest::newRow("automatic beats custom") << "FORECOLOUR:AUTOMATIC"
                                            << "FORECOLOUR:&FF00" << QColor(Qt::black);
    // Red is in the lowest byte and blue in the highest, the reverse of the usual RRGGBB: FF is
    // red and FF0000 is blue.
    QTest::newRow("palette red") << "FORECOLOUR:&HFF"
                                 << "" << QColor(255, 0, 0);
    QTest::newRow("palette blue") << "FORECOLOUR:&HFF0000"
                                  << "" << QColor(0, 0, 255);
    // The custom value is written with "&" alone, without the "H" of the palette values.
    QTest::newRow("custom green") << "FORECOLOUR:CUSTOM"
                                  << "FORECOLOUR:&FF00" << QColor(0, 255, 0);
    QTest::newRow("unreadable") << "FORECOLOUR:&Hzz"
                                << "" << QColor();
    QTest::newRow("default") << ""
                             << "" << QColor();
}

void TestProtocolePage::couleurTexte()
{
    QFETCH(QString, couleur);
    QFETCH(QString, perso);
    QFETCH(QColor, attendue);
    Reglages &r = m_programme->reglages();
    // The row with an empty colour leaves the setting unwritten, to test the default rather than
    // an empty value.
    if (!couleur.isEmpty())
        r.ecrire(QStringLiteral("Couleur"), QStringLiteral("Couleur"), couleur);
    r.ecrire(QStringLiteral("Couleur"), QStringLiteral("Custom"), perso);
    const std::optional<QColor> lue = LireCouleurTexte(r);
    // Handled apart because the row's expected colour is invalid, which the comparison below would
    // take as "nothing read", while the default does give a colour.
    if (couleur.isEmpty()) {
        QCOMPARE(*lue, QColor(Qt::black)); // the default is the automatic colour
        return;
    }
    QCOMPARE(lue.has_value(), attendue.isValid());
    if (lue)
        QCOMPARE(*lue, attendue);
}

void TestProtocolePage::police()
{
    PageReduite page(*m_programme, 0);
    Reglages &r = m_programme->reglages();
    r.ecrire(QStringLiteral("Fonts"), QStringLiteral("Font"), QStringLiteral("DejaVu Serif"));
    r.ecrire(QStringLiteral("Fonts"), QStringLiteral("FontSize"), QStringLiteral("12"));
    // Taken before the change, since the button must come out with exactly the font it had.
    const QFont avantBouton = page.bouton->font();
    page.ModifierFonts2(QStringLiteral("FONT"));
    QCOMPARE(page.font().pointSizeF(), 12.0);
    QCOMPARE(page.etiquette->font().family(), page.font().family());
    QCOMPARE(page.etiquette->font().pointSize(), 20); // the control keeps its size
    QCOMPARE(page.bouton->font(), avantBouton);       // "Bouton" is left alone
    page.ModifierFonts2(QStringLiteral("AUTRE"));     // does nothing
    QCOMPARE(page.font().pointSizeF(), 12.0);
}

void TestProtocolePage::couleurSurLaPage()
{
    PageReduite page(*m_programme, 0);
    m_programme->reglages().ecrire(QStringLiteral("Couleur"), QStringLiteral("Couleur"),
                                   QStringLiteral("FORECOLOUR:&HFF"));
    // Compared after the change, to show that the button's text does not turn red with the
    // label's.
    const QColor avant = page.bouton->palette().color(QPalette::ButtonText);
    page.ModifierFonts2(QStringLiteral("COULEUR"));
    QCOMPARE(page.etiquette->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Set for the inactive group as well, or the text would change colour when the window loses
    // the focus.
    QCOMPARE(page.etiquette->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(255, 0, 0));
    // A disabled control keeps its greyed text.
    QVERIFY(page.etiquette->palette().color(QPalette::Disabled, QPalette::WindowText) != QColor(255, 0, 0));
    QCOMPARE(page.bouton->palette().color(QPalette::ButtonText), avant);
    // An unreadable colour leaves the controls as they were.
    m_programme->reglages().ecrire(QStringLiteral("Couleur"), QStringLiteral("Couleur"),
                                   QStringLiteral("FORECOLOUR:&Hxyz"));
    page.ModifierFonts2(QStringLiteral("COULEUR"));
    // The red of the first call: the unreadable value neither resets the label nor turns it black.
    QCOMPARE(page.etiquette->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void TestProtocolePage::fenetreEtTitrePrincipal()
{
    QWidget titre;
    mMain::DefinirTitreFenetrePrincipale(&titre);
    QWidget fenetre;
    auto *etiquette = new QLabel(&fenetre);
    QFont f = etiquette->font();
    // Away from the 30 points written in the settings below, so a size applied by mistake would
    // show.
    f.setPointSize(17);
    etiquette->setFont(f);
    const QFont propre = fenetre.font();
    m_programme->reglages().ecrire(QStringLiteral("Fonts"), QStringLiteral("Font"), QStringLiteral("DejaVu Sans Mono"));
    m_programme->reglages().ecrire(QStringLiteral("Fonts"), QStringLiteral("FontSize"), QStringLiteral("30"));
    // Takes the family from the settings for the window's controls, but not the size. Unlike
    // ModifierFonts2 on a page, it does not touch the font of the window itself.
    mMain::AppliquerFontsFenetre(&fenetre, QStringLiteral("FONT"), m_programme->reglages());
    QCOMPARE(fenetre.font(), propre); // the window's own font is left alone
    QCOMPARE(etiquette->font().family(), QFont(QStringLiteral("DejaVu Sans Mono")).family());
    QCOMPARE(etiquette->font().pointSize(), 17); // no size
    // The title ends up in Tahoma although the settings ask for another family. Case is ignored in
    // the comparison.
    QCOMPARE(titre.font().family().toLower(), QFont(QStringLiteral("tahoma")).family().toLower());
    // titre is a local variable: mMain must let go of its address before the function ends.
    mMain::DefinirTitreFenetrePrincipale(nullptr);
}

QTEST_MAIN(TestProtocolePage)
#include "tst_protocolepage.moc"
