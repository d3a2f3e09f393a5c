/*
 * Checks the properties of a Pavonet: their defaults, what they inherit from the window, how they
 * refuse bad values, and how they go to and from a SacProprietes. Before each test init() makes a
 * hidden window with a known font and text colour, and most tests put a button in it, change it
 * and read it back. Saving and loading are tested as a pair: what equals its default stays out of
 * the bag, and loading a bag without it must bring that default back. Whether the window is on
 * screen matters, since a bad number opens a message box there but only warns when the button is
 * hidden.
 */
#include "OutilsBouton.h"

#include <QAccessible>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

using Tessaro::Pavonet;
using Tessaro::SacProprietes;

namespace {

QPixmap Carre(const QColor &couleur)
{
    QPixmap image(4, 4);
    // A new QPixmap has undefined content until it is filled.
    image.fill(couleur);
    return image;
}

// QPixmap has no equality operator, so two pixmaps are compared pixel by pixel through their
// images. Other values use QVariant's own comparison, which the tests rely on for text, numbers,
// fonts and colours.
bool MemeValeur(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::QPixmap && b.typeId() == QMetaType::QPixmap)
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

// Answers the next modal message box and gives back what it said.
struct ReponseMessage {
    ReponseMessage()
    {
        // A zero timer fires at the next turn of an event loop, which is the box's own loop when a
        // modal box opens. Make this object before the call that may open the box, and keep it
        // alive until the timer has fired, because the lambda writes into it. With no box open the
        // fields stay as they are: empty texts and NoIcon.
        QTimer::singleShot(0, [this] {
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texte = boite->text();
                titre = boite->windowTitle();
                icone = boite->icon();
                boite->accept();
            }
        });
    }
    QString texte;
    QString titre;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
};

} // namespace

class TestProprietes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void nouvelleInstance();
    void creeParUnFormulaire();
    void couleursSysteme_data();
    void couleursSysteme();
    void proprietesSansEffetCachees();
    void notifications();
    void valeurNonNumerique_data();
    void valeurNonNumerique();
    void valeurNonNumeriqueHorsEcran_data();
    void valeurNonNumeriqueHorsEcran();
    void numerique_data();
    void numerique();
    void allerRetour_data();
    void allerRetour();
    void sacAvecSeulementCaption();
    void ordreEtDefautsEnregistres();
    void couleurSurvolStableAuRechargement();
    void valeursIllisibles();
    void sac();
    void toucheAcces_data();
    void toucheAcces();
    void accessibilite();
    void enabledParQWidget();
    void foreHoverSansRedessin();

private:
    // Owns the window and, through it, the buttons made with new. Buttons made on the stack with
    // this parent are destroyed first, at the end of their test, and leave the window's list of
    // children, so they are not deleted twice.
    std::unique_ptr<QWidget> m_fenetre;
};

// QtTest calls this before each test function and each of its data rows, so a window shown,
// disabled or recoloured by one never reaches the next.
void TestProprietes::init()
{
    // The window gives the ambient font and fore colour.
    m_fenetre = std::make_unique<QWidget>();
    QFont police(QStringLiteral("DejaVu Serif"));
    police.setPointSize(11);
    m_fenetre->setFont(police);
    QPalette palette = m_fenetre->palette();
    palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
    m_fenetre->setPalette(palette);
}

void TestProprietes::nouvelleInstance()
{
    auto *b = qobject_cast<Pavonet *>(
        Tessaro::CreerControle(QStringLiteral("Tessaro.Pavonet"), m_fenetre.get(), QStringLiteral("Valider")));
    QVERIFY(b);
    QCOMPARE(b->Caption(), QStringLiteral("Valider"));
    QCOMPARE(b->text(), QStringLiteral("Valider"));
    QCOMPARE(b->Font(), m_fenetre->font());
    // A control made by CreerControle starts with black text, not with the window's (10, 20, 30),
    // although it does take the window's font. A button simply constructed in the window behaves
    // differently, as the next test shows.
    QCOMPARE(b->ForeColor(), QColor(Qt::black));
    QCOMPARE(b->ForeHover(), QColor(Qt::black));
    QVERIFY(b->Enabled());
    QVERIFY(b->Picture().isNull());
    QCOMPARE(b->XPicture(), QVariant(8));
    QCOMPARE(b->YPicture(), QVariant(8));
    QCOMPARE(b->WPicture(), QVariant(33));
    QCOMPARE(b->HPicture(), QVariant(33));
    QCOMPARE(b->XTexte(), QVariant(16));
    QCOMPARE(b->size(), QSize(79, 51));
    QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
}

void TestProprietes::creeParUnFormulaire()
{
    // What uic and QUiLoader do: construct, name, then put what the form holds.
    auto *b = new Pavonet(m_fenetre.get());
    b->setObjectName(QStringLiteral("B_Valider"));
    QCOMPARE(b->Caption(), QStringLiteral("B_Valider"));
    QCOMPARE(b->text(), QStringLiteral("B_Valider"));
    QCOMPARE(b->Font(), m_fenetre->font());
    QCOMPARE(b->ForeColor(), QColor(10, 20, 30));
    QCOMPARE(b->ForeHover(), QColor(10, 20, 30));
    QCOMPARE(b->XTexte(), QVariant(16));

    // The window's colour is followed until the button has its own; the hover colour follows the text colour.
    QPalette palette = m_fenetre->palette();
    palette.setColor(QPalette::WindowText, QColor(40, 50, 60));
    m_fenetre->setPalette(palette);
    QCOMPARE(b->ForeColor(), QColor(40, 50, 60));
    QCOMPARE(b->ForeHover(), QColor(40, 50, 60));
    b->setForeColor(Qt::red);
    QCOMPARE(b->ForeHover(), QColor(Qt::red));
    b->setForeHover(Qt::blue);
    // The hover colour has been blue since the line above, so turning the text green no longer
    // carries it along.
    b->setForeColor(Qt::green);
    QCOMPARE(b->ForeHover(), QColor(Qt::blue));
    palette.setColor(QPalette::WindowText, QColor(70, 80, 90));
    m_fenetre->setPalette(palette);
    QCOMPARE(b->ForeColor(), QColor(Qt::green));

    // A disabled button follows the window's colour as it shows it once enabled again.
    auto *inactif = new Pavonet(m_fenetre.get());
    inactif->setEnabled(false);
    // The disabled group gets a colour of its own so that the check can tell the two apart: a
    // button that read its current, disabled colour would give (161, 161, 146) instead of (1, 2,
    // 3).
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(161, 161, 146));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(1, 2, 3));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(1, 2, 3));
    m_fenetre->setPalette(palette);
    inactif->setEnabled(true);
    QCOMPARE(inactif->ForeColor(), QColor(1, 2, 3));

    // The caption follows the name until it is put.
    b->setCaption(QStringLiteral("&Valider"));
    b->setObjectName(QStringLiteral("B_Autre"));
    QCOMPARE(b->Caption(), QStringLiteral("&Valider"));

    // Nothing stored for what follows its source: a reload gives the same button.
    Pavonet c(m_fenetre.get());
    c.setObjectName(QStringLiteral("B_Annuler"));
    SacProprietes sac;
    c.EnregistrerProprietes(sac);
    // ForeColor is stored even though this button was never given one. The caption, font and hover
    // colour still follow the name, the window and the text colour, so they leave no key.
    QCOMPARE(sac.cles(), QStringList({"ForeColor"}));

    // The 16 blanks XTexte reports are the ones drawn.
    FenetreBouton f(QSize(300, 51));
    f.bouton->setCaption(QStringLiteral("Lecture"));
    f.bouton->setXTexte(0);
    const QImage sansBlancs = f.image();
    // This button never has XTexte set. Geometry and caption are the same as on the other one, so
    // only the blanks could make the two pictures differ. The last check, that 0 blanks draws
    // something else, keeps the equality from being true of any value.
    Pavonet *neuf = new Pavonet(f.fenetre.get());
    neuf->setGeometry(f.bouton->geometry());
    neuf->setCaption(QStringLiteral("Lecture"));
    neuf->show();
    f.bouton->hide();
    const QImage parDefaut = neuf->grab().toImage();
    f.bouton->setXTexte(16);
    QCOMPARE(parDefaut, f.image());
    QVERIFY(parDefaut != sansBlancs);
}

void TestProprietes::couleursSysteme_data()
{
    const QPalette p = QApplication::palette();
    QTest::addColumn<QVariant>("stockee");
    QTest::addColumn<QColor>("attendue");
    // An invalid QColor marks the rows whose value cannot be read as a colour.
    const QColor aucune;
    QTest::newRow("QColor") << QVariant(QColor(1, 2, 3)) << QColor(1, 2, 3);
    // The bytes run blue, green, red from high to low: 0x804020 has 0x20 in its low byte for red,
    // 0x40 for green and 0x80 for blue.
    QTest::newRow("number, red low") << QVariant(0x804020) << QColor(0x20, 0x40, 0x80);
    QTest::newRow("text number") << QVariant(QStringLiteral("255")) << QColor(255, 0, 0);
    // The text form follows the same byte order: FF is the highest of the three bytes, hence blue.
    // In the row above, 255 fills only the low byte, hence red.
    QTest::newRow("&H text") << QVariant(QStringLiteral("&HFF0000&")) << QColor(0, 0, 255);
    QTest::newRow("button text, &H") << QVariant(QStringLiteral("&H80000012&")) << p.color(QPalette::ButtonText);
    QTest::newRow("button text, unsigned") << QVariant(quint32(0x80000012)) << p.color(QPalette::ButtonText);
    // The same 32 bits as the row above read as signed: -2147483648 + 18 is -2147483630, and 18 is
    // 0x12. The three spellings must give one system colour.
    QTest::newRow("button text, signed") << QVariant(qint32(-2147483630)) << p.color(QPalette::ButtonText);
    QTest::newRow("window background") << QVariant(qint64(0x80000005)) << p.color(QPalette::Base);
    QTest::newRow("window frame") << QVariant(QStringLiteral("&H80000006&")) << p.color(QPalette::WindowText);
    QTest::newRow("greyed text") << QVariant(qint64(0x80000011)) << p.color(QPalette::Disabled, QPalette::Text);
    QTest::newRow("tooltip") << QVariant(qint64(0x80000018)) << p.color(QPalette::ToolTipBase);
    QTest::newRow("unused index") << QVariant(qint64(0x80000019)) << aucune;
    QTest::newRow("index past the list") << QVariant(QStringLiteral("&H8000001F&")) << aucune;
    // A system colour needs exactly 0x80 in the high byte, and a plain colour needs 0. Anything
    // else is refused, as with 0x1000000, one past the largest 24-bit value, and -1, whose high
    // byte is 0xFF.
    QTest::newRow("other high byte") << QVariant(qint64(0x81000000)) << aucune;
    QTest::newRow("beyond 24 bits") << QVariant(0x1000000) << aucune;
    QTest::newRow("minus one") << QVariant(-1) << aucune;
    QTest::newRow("decimal") << QVariant(2.5) << aucune;
    QTest::newRow("word") << QVariant(QStringLiteral("bleu")) << aucune;
}

void TestProprietes::couleursSysteme()
{
    QFETCH(QVariant, stockee);
    QFETCH(QColor, attendue);
    const std::optional<QColor> lue = Tessaro::LireCouleurOle(stockee);
    // The optional is empty exactly for the rows that expect an invalid colour.
    QCOMPARE(lue.has_value(), attendue.isValid());
    if (lue)
        QCOMPARE(*lue, attendue);

    // A stored window's button takes it as its text colour; an unreadable one gives the window's.
    if (!attendue.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valeur illisible")));
    // The reading is tried again through a load, where a refused value must warn and leave the
    // button with the colour set on the window by init().
    Pavonet b(m_fenetre.get());
    b.ChargerProprietes(SacProprietes{{QStringLiteral("ForeColor"), stockee}});
    QCOMPARE(b.ForeColor(), attendue.isValid() ? attendue : QColor(10, 20, 30));
    // The bag holds no ForeHover, so the hover colour has to follow whatever the text colour
    // became.
    QCOMPARE(b.ForeHover(), b.ForeColor());
}

void TestProprietes::proprietesSansEffetCachees()
{
    const QMetaObject &meta = Pavonet::staticMetaObject;
    // indexOfProperty looks in the class before its bases, so a property declared again in Pavonet
    // answers in place of the inherited one. A name that is not found gives -1 and counts as not
    // designable, which makes the second loop fail on a missing property.
    const auto designable = [&meta](const char *nom) {
        const int i = meta.indexOfProperty(nom);
        return i >= 0 && meta.property(i).isDesignable();
    };
    for (const char *nom : {"text", "shortcut", "icon", "iconSize", "checkable", "checked", "autoRepeat",
                            "autoExclusive", "autoRepeatDelay", "autoRepeatInterval", "down"})
        QVERIFY2(!designable(nom), nom);
    for (const char *nom : {"Enabled", "Font", "Caption", "ForeColor", "ForeHover", "Picture", "XPicture", "YPicture",
                            "WPicture", "HPicture", "XTexte", "geometry"})
        QVERIFY2(designable(nom), nom);
}

void TestProprietes::notifications()
{
    Pavonet b(m_fenetre.get());
    QSignalSpy cles(&b, &Pavonet::ProprieteModifiee);
    QSignalSpy caption(&b, &Pavonet::CaptionChanged);
    // Position and size values are given on purpose as text, integer and decimal, to check below
    // that each comes back in the type it was put in.
    const QList<QPair<const char *, QVariant>> puts = {
        {"Enabled", false},
        {"Font", QFont(QStringLiteral("DejaVu Sans"), 14)},
        {"Caption", QStringLiteral("Oui")},
        {"ForeColor", QColor(Qt::red)},
        {"ForeHover", QColor(Qt::blue)},
        {"Picture", Carre(Qt::green)},
        {"XPicture", QStringLiteral("4")},
        {"YPicture", -5},
        {"WPicture", 20.5},
        {"HPicture", QStringLiteral("+12")},
        {"XTexte", 3},
    };
    // setProperty returns false for a name that is not a declared property, so a misspelt name
    // fails here.
    for (const auto &[nom, valeur] : puts)
        QVERIFY2(b.setProperty(nom, valeur), nom);

    QStringList recues;
    for (const QList<QVariant> &signal : std::as_const(cles))
        recues << signal.at(0).toString();
    // Each put announces one key, in order. Picture is announced as Image, the key it is stored
    // under. Setting ForeColor announces only itself, though at that moment the hover colour
    // follows it.
    QCOMPARE(recues, QStringList({"Enabled", "Font", "Caption", "ForeColor", "ForeHover", "Image", "XPicture",
                                  "YPicture", "WPicture", "HPicture", "XTexte"}));
    QCOMPARE(caption.count(), 1);
    for (const auto &[nom, valeur] : puts)
        QVERIFY2(MemeValeur(b.property(nom), valeur), nom);
    // Getters give back what was put, text or number.
    QCOMPARE(b.XPicture().typeId(), QMetaType::QString);
    QCOMPARE(b.YPicture().typeId(), QMetaType::Int);
}

void TestProprietes::valeurNonNumerique_data()
{
    QTest::addColumn<QByteArray>("propriete");
    QTest::addColumn<QVariant>("valeur");
    QTest::newRow("XPicture text") << QByteArray("XPicture") << QVariant(QStringLiteral("abc"));
    QTest::newRow("YPicture empty text") << QByteArray("YPicture") << QVariant(QString());
    QTest::newRow("WPicture no value") << QByteArray("WPicture") << QVariant();
    // A number followed by a unit is refused as a whole; the leading 12 is not kept.
    QTest::newRow("HPicture 12px") << QByteArray("HPicture") << QVariant(QStringLiteral("12px"));
    QTest::newRow("XTexte text") << QByteArray("XTexte") << QVariant(QStringLiteral("seize"));
}

void TestProprietes::valeurNonNumerique()
{
    QFETCH(QByteArray, propriete);
    QFETCH(QVariant, valeur);

    // A button on screen is being edited: the value is refused with the message.
    Pavonet b(m_fenetre.get());
    // The button already exists as a child, so showing the window shows it too. One made after
    // this call would stay hidden until shown itself, and would take the off-screen path.
    m_fenetre->show();
    QVERIFY(b.setProperty(propriete.constData(), QStringLiteral("7")));
    // Attached after the first put so that its signal is not counted; the refused put must then
    // emit nothing.
    QSignalSpy cles(&b, &Pavonet::ProprieteModifiee);

    // Has to come before the put, which does not return until the box is closed.
    ReponseMessage message;
    b.setProperty(propriete.constData(), valeur);
    QCOMPARE(message.texte, QStringLiteral("Veuillez saisir une valeur numérique"));
    QCOMPARE(message.titre, QStringLiteral("Tessaro"));
    QCOMPARE(message.icone, QMessageBox::Critical);
    // On screen the refusal keeps the former value, here the text 7, rather than going back to the
    // default.
    QCOMPARE(b.property(propriete.constData()), QVariant(QStringLiteral("7")));
    QCOMPARE(cles.count(), 0);
}

void TestProprietes::valeurNonNumeriqueHorsEcran_data() { valeurNonNumerique_data(); }

void TestProprietes::valeurNonNumeriqueHorsEcran()
{
    QFETCH(QByteArray, propriete);
    QFETCH(QVariant, valeur);

    // Off screen a window or a form is being built: no modal box, a warning, the default.
    Pavonet b(m_fenetre.get());
    QVERIFY(b.setProperty(propriete.constData(), QStringLiteral("7")));
    ReponseMessage message;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valeur non numérique")));
    b.setProperty(propriete.constData(), valeur);
    // Runs the zero timer of ReponseMessage while the object still exists, and would let it catch
    // a box opened late.
    QCoreApplication::processEvents();
    QVERIFY(message.texte.isEmpty());
    // An untouched button supplies the default for whichever property the row names. Here the 7
    // must be gone, unlike on screen, where it is kept.
    Pavonet neuf(m_fenetre.get());
    QCOMPARE(b.property(propriete.constData()), neuf.property(propriete.constData()));
}

void TestProprietes::numerique_data()
{
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<bool>("numerique");
    QTest::newRow("int") << QVariant(-5) << true;
    QTest::newRow("double") << QVariant(2.5) << true;
    QTest::newRow("text int") << QVariant(QStringLiteral("4")) << true;
    // Blanks around the number are allowed, but the text must hold something else: the row of
    // blanks alone is refused.
    QTest::newRow("text signed, blanks") << QVariant(QStringLiteral("  -5 ")) << true;
    QTest::newRow("text decimal") << QVariant(QStringLiteral("+1.25")) << true;
    // Both the point and the comma are taken as the decimal sign.
    QTest::newRow("text decimal comma") << QVariant(QStringLiteral("1,5")) << true;
    QTest::newRow("text leading point") << QVariant(QStringLiteral(".5")) << true;
    QTest::newRow("empty text") << QVariant(QString()) << false;
    QTest::newRow("blank text") << QVariant(QStringLiteral("  ")) << false;
    QTest::newRow("letters") << QVariant(QStringLiteral("abc")) << false;
    QTest::newRow("number then letters") << QVariant(QStringLiteral("4a")) << false;
    QTest::newRow("two signs") << QVariant(QStringLiteral("--4")) << false;
    QTest::newRow("sign only") << QVariant(QStringLiteral("-")) << false;
    QTest::newRow("no value") << QVariant() << false;
    // Infinity has a numeric type but is still refused, so checking the type alone is not enough.
    QTest::newRow("infinite") << QVariant(qInf()) << false;
}

void TestProprietes::numerique()
{
    QFETCH(QVariant, valeur);
    QFETCH(bool, numerique);
    QCOMPARE(Pavonet::EstNumerique(valeur), numerique);
}

void TestProprietes::allerRetour_data()
{
    QTest::addColumn<QByteArray>("propriete");
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<bool>("stockee");

    QTest::newRow("Enabled off") << QByteArray("Enabled") << QVariant(false) << "Enabled" << true;
    QTest::newRow("Enabled on") << QByteArray("Enabled") << QVariant(true) << "Enabled" << false;
    QTest::newRow("Caption") << QByteArray("Caption") << QVariant(QStringLiteral("&Rechercher")) << "Caption" << true;
    // The name is the default caption, and the test names its buttons B_Ok, so this caption equals
    // the default and is not stored.
    QTest::newRow("Caption = name") << QByteArray("Caption") << QVariant(QStringLiteral("B_Ok")) << "Caption" << false;
    QTest::newRow("Font") << QByteArray("Font") << QVariant(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold))
                          << "Font" << true;
    QTest::newRow("ForeColor") << QByteArray("ForeColor") << QVariant(QColor(128, 0, 64)) << "ForeColor" << true;
    QTest::newRow("ForeHover") << QByteArray("ForeHover") << QVariant(QColor(0, 0, 255)) << "ForeHover" << true;
    QTest::newRow("Picture") << QByteArray("Picture") << QVariant(Carre(Qt::magenta)) << "Image" << true;
    QTest::newRow("XPicture text") << QByteArray("XPicture") << QVariant(QStringLiteral("4")) << "XPicture" << true;
    QTest::newRow("XPicture default") << QByteArray("XPicture") << QVariant(8) << "XPicture" << false;
    QTest::newRow("YPicture text") << QByteArray("YPicture") << QVariant(QStringLiteral("-5")) << "YPicture" << true;
    QTest::newRow("WPicture decimal") << QByteArray("WPicture") << QVariant(20.5) << "WPicture" << true;
    QTest::newRow("HPicture") << QByteArray("HPicture") << QVariant(16) << "HPicture" << true;
    // The default is the integer 33; a decimal 33.0 has the same value and must be left out as
    // well.
    QTest::newRow("HPicture default") << QByteArray("HPicture") << QVariant(33.0) << "HPicture" << false;
    QTest::newRow("XTexte zero") << QByteArray("XTexte") << QVariant(0) << "XTexte" << true;
    QTest::newRow("XTexte default") << QByteArray("XTexte") << QVariant(16) << "XTexte" << false;
}

void TestProprietes::allerRetour()
{
    QFETCH(QByteArray, propriete);
    QFETCH(QVariant, valeur);
    QFETCH(QString, cle);
    QFETCH(bool, stockee);

    Pavonet b(m_fenetre.get());
    b.setObjectName(QStringLiteral("B_Ok"));
    b.InitialiserNouveau();
    QVERIFY(b.setProperty(propriete.constData(), valeur));
    SacProprietes sac;
    b.EnregistrerProprietes(sac);
    QCOMPARE(sac.contient(cle), stockee);
    if (stockee)
        QVERIFY(MemeValeur(sac.lire(cle), valeur));
    // The text colour is always stored.
    QVERIFY(sac.contient(QStringLiteral("ForeColor")));

    Pavonet relu(m_fenetre.get());
    // The name must be set and be the same as on the first button: when the caption equals the
    // name the bag holds no Caption, and the reloaded button can only get it back from its name.
    relu.setObjectName(QStringLiteral("B_Ok"));
    relu.ChargerProprietes(sac);
    QVERIFY(MemeValeur(relu.property(propriete.constData()), valeur));
    // Saving the reloaded button must give the same keys in the same order. A load that turned a
    // default into a value of the button's own would show up here as an extra key.
    SacProprietes encore;
    relu.EnregistrerProprietes(encore);
    QCOMPARE(encore.cles(), sac.cles());
}

void TestProprietes::sacAvecSeulementCaption()
{
    Pavonet b(m_fenetre.get());
    // Put first so that the load has something to undo: a key missing from the bag means its
    // default, not the value the button had. XPicture goes from 2 to 8 and the colour from red to
    // the window's.
    b.setXPicture(2);
    b.setForeColor(Qt::red);
    b.ChargerProprietes(SacProprietes{{QStringLiteral("Caption"), QStringLiteral("Fermer")}});
    QCOMPARE(b.Caption(), QStringLiteral("Fermer"));
    QVERIFY(b.Enabled());
    QCOMPARE(b.Font(), m_fenetre->font());
    QCOMPARE(b.XPicture(), QVariant(8));
    QCOMPARE(b.YPicture(), QVariant(8));
    QCOMPARE(b.WPicture(), QVariant(33));
    QCOMPARE(b.HPicture(), QVariant(33));
    QCOMPARE(b.XTexte(), QVariant(16));
    QCOMPARE(b.ForeColor(), QColor(10, 20, 30));
    QCOMPARE(b.ForeHover(), QColor(10, 20, 30));
    QVERIFY(b.Picture().isNull());

    // Stored windows hold numbers as text and colours as numbers (red in the low byte).
    b.ChargerProprietes(SacProprietes{{QStringLiteral("xpicture"), QStringLiteral("4")},
                                      {QStringLiteral("YPicture"), QStringLiteral("-5")},
                                      {QStringLiteral("ForeColor"), 0x804020},
                                      {QStringLiteral("Enabled"), QStringLiteral("False")}});
    // The bag spelled this key xpicture; keys are found whatever their case, and the value stays
    // text.
    QCOMPARE(b.XPicture(), QVariant(QStringLiteral("4")));
    QCOMPARE(b.YPicture(), QVariant(QStringLiteral("-5")));
    QCOMPARE(b.ForeColor(), QColor(0x20, 0x40, 0x80));
    // The text False has to be read as a boolean.
    QVERIFY(!b.Enabled());
    QVERIFY(!b.isEnabled());
    QCOMPARE(b.Caption(), QString()); // the object name, empty here
}

void TestProprietes::ordreEtDefautsEnregistres()
{
    Pavonet b(m_fenetre.get());
    b.setObjectName(QStringLiteral("OK"));
    b.InitialiserNouveau();
    b.setXPicture(4);
    b.setYPicture(-5);
    b.setForeColor(QColor(10, 20, 30)); // the ambient colour: still stored
    b.setForeHover(QColor(10, 20, 30));
    SacProprietes sac;
    b.EnregistrerProprietes(sac);
    // YPicture comes first although XPicture was put first, so the order comes from the save, not
    // from the calls. ForeHover is missing because it equals the text colour, which is its
    // default.
    QCOMPARE(sac.cles(), QStringList({"YPicture", "XPicture", "ForeColor"}));

    // Saving again over the same bag drops what went back to its default.
    b.setXPicture(8);
    b.EnregistrerProprietes(sac);
    QCOMPARE(sac.cles(), QStringList({"YPicture", "ForeColor"}));
}

void TestProprietes::couleurSurvolStableAuRechargement()
{
    // Hover colour equal to the ambient colour but not to the text colour.
    Pavonet b(m_fenetre.get());
    b.InitialiserNouveau();
    b.setForeColor(Qt::red);
    b.setForeHover(QColor(10, 20, 30));
    SacProprietes sac;
    b.EnregistrerProprietes(sac);
    Pavonet relu(m_fenetre.get());
    relu.ChargerProprietes(sac);
    // Had the save compared the hover colour with the window's colour, it would have found them
    // equal and stored nothing, and the reload would have given red, the text colour.
    QCOMPARE(relu.ForeHover(), QColor(10, 20, 30));

    // Hover colour equal to the text colour.
    b.setForeHover(Qt::red);
    // The bag still holds ForeHover from the first save; this one has to remove it.
    b.EnregistrerProprietes(sac);
    QVERIFY(!sac.contient(QStringLiteral("ForeHover")));
    // This button had a hover colour of its own from the first load. Loading a bag without the key
    // must drop it and follow the text colour again.
    relu.ChargerProprietes(sac);
    QCOMPARE(relu.ForeHover(), QColor(Qt::red));
}

void TestProprietes::valeursIllisibles()
{
    // Readable and unreadable values are mixed: a bad one must cost only its own property and not
    // stop the load, so Caption, YPicture and ForeHover still arrive.
    const SacProprietes sac{
        {QStringLiteral("Enabled"), QStringLiteral("peut-être")},
        {QStringLiteral("Font"), 12},
        {QStringLiteral("Caption"), QStringLiteral("Oui")},
        {QStringLiteral("Image"), QStringLiteral("pas une image")},
        {QStringLiteral("XPicture"), QStringLiteral("abc")},
        {QStringLiteral("YPicture"), QStringLiteral("-5")},
        {QStringLiteral("XTexte"), QStringLiteral("")},
        {QStringLiteral("ForeColor"), QStringLiteral("bleu")},
        {QStringLiteral("ForeHover"), 0xFF0000},
    };
    // One call to ignoreMessage covers one message, hence the loop. The test fails if fewer than
    // five such warnings come.
    for (int i = 0; i < 5; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valeur illisible")));
    Pavonet b(m_fenetre.get());
    b.ChargerProprietes(sac);
    QVERIFY(b.Enabled());
    QCOMPARE(b.Font(), m_fenetre->font());
    QCOMPARE(b.Caption(), QStringLiteral("Oui"));
    QVERIFY(b.Picture().isNull());
    QCOMPARE(b.XPicture(), QVariant(8));
    QCOMPARE(b.YPicture(), QVariant(QStringLiteral("-5")));
    QCOMPARE(b.XTexte(), QVariant(16));
    QCOMPARE(b.ForeColor(), QColor(10, 20, 30));
    // 0xFF0000 has its low byte, red, at 0 and its high byte at FF, so it reads as blue.
    QCOMPARE(b.ForeHover(), QColor(Qt::blue));
}

void TestProprietes::sac()
{
    SacProprietes sac;
    // A key that is absent gives back the default passed to lire().
    QCOMPARE(sac.lire(QStringLiteral("Caption"), QStringLiteral("défaut")), QVariant(QStringLiteral("défaut")));
    sac.ecrire(QStringLiteral("Caption"), QStringLiteral("Oui"), QStringLiteral("OK"));
    QCOMPARE(sac.lire(QStringLiteral("CAPTION")), QVariant(QStringLiteral("Oui")));
    // Written in another case, the key replaces the value already there and keeps its first
    // spelling, so the bag never holds the two side by side.
    sac.ecrire(QStringLiteral("caption"), QStringLiteral("Non"));
    QCOMPARE(sac.cles(), QStringList({"Caption"}));
    QCOMPARE(sac.lire(QStringLiteral("Caption")), QVariant(QStringLiteral("Non")));
    // Writing the default removes the key.
    sac.ecrire(QStringLiteral("Caption"), QStringLiteral("OK"), QStringLiteral("OK"));
    QVERIFY(sac.estVide());
    // A number equal to the default counts as the default, whatever its type.
    sac.ecrire(QStringLiteral("XPicture"), 8.0, 8);
    QVERIFY(!sac.contient(QStringLiteral("XPicture")));
    // Text counts as well: the string 8 has the value of the default 8 and is not stored, while
    // the string 4 below is kept, and kept as text.
    sac.ecrire(QStringLiteral("XPicture"), QStringLiteral("8"), 8);
    QVERIFY(!sac.contient(QStringLiteral("XPicture")));
    sac.ecrire(QStringLiteral("XPicture"), QStringLiteral("4"), 8);
    QCOMPARE(sac.lire(QStringLiteral("XPicture")), QVariant(QStringLiteral("4")));
}

void TestProprietes::toucheAcces_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("touche");
    // An empty key sequence stands for a caption that gives no access key.
    const QKeySequence aucune;
    QTest::newRow("first & and a letter") << "&Oui" << QKeySequence(Qt::ALT | Qt::Key_O);
    QTest::newRow("inside, upper case") << "Ou&I" << QKeySequence(Qt::ALT | Qt::Key_I);
    QTest::newRow("accented") << "&étape" << QKeySequence(Qt::ALT | Qt::Key_Eacute);
    QTest::newRow("no &") << "Oui" << aucune;
    QTest::newRow("one character") << "&" << aucune;
    QTest::newRow("empty") << "" << aucune;
    QTest::newRow("only & last") << "Oui&" << aucune;
    // A doubled ampersand is a literal one and marks nothing. The search goes on after it and
    // finds &C, hence Alt+C.
    QTest::newRow("one && then &") << "A&&B &Cd" << QKeySequence(Qt::ALT | Qt::Key_C);
    QTest::newRow("only &&") << "Pierre && Paul" << aucune;
    // The search gets past one doubled ampersand but not two: the &D that follows gives no key,
    // although a single pair before it would have let it through.
    QTest::newRow("two && before &") << "A&&B&&C &D" << aucune;
    QTest::newRow("&& then & last") << "A&&B&" << aucune;
    QTest::newRow("&& then &&") << "A&&B&&" << aucune;
}

void TestProprietes::toucheAcces()
{
    QFETCH(QString, caption);
    QFETCH(QKeySequence, touche);
    Pavonet b(m_fenetre.get());
    b.setCaption(caption);
    QCOMPARE(b.shortcut(), touche);
    // Loading sets it too.
    Pavonet relu(m_fenetre.get());
    relu.ChargerProprietes(SacProprietes{{QStringLiteral("Caption"), caption}});
    QCOMPARE(relu.shortcut(), touche);
}

void TestProprietes::accessibilite()
{
    Pavonet b(m_fenetre.get());
    b.setCaption(QStringLiteral("&Oui"));
    // Qt keeps the interface and owns it, so it must not be deleted here. The same pointer is read
    // again after each change and has to follow the button.
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&b);
    QVERIFY(interface);
    QCOMPARE(interface->role(), QAccessible::Button);
    // The name given to screen readers leaves out the ampersand that marks the access key.
    QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Oui"));

    b.setCaption(QStringLiteral("Non"));
    QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Non"));
    // The inherited text goes through Caption.
    QVERIFY(b.setProperty("text", QStringLiteral("Annuler")));
    QCOMPARE(b.Caption(), QStringLiteral("Annuler"));

    b.ChargerProprietes(
        SacProprietes{{QStringLiteral("Caption"), QStringLiteral("Fermer")}, {QStringLiteral("Enabled"), false}});
    QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Fermer"));
    QVERIFY(interface->state().disabled);
}

void TestProprietes::enabledParQWidget()
{
    Pavonet b(m_fenetre.get());
    QSignalSpy spy(&b, &Pavonet::EnabledChanged);
    // QWidget::setEnabled is not virtual, so calling it through the base class bypasses any method
    // of that name in Pavonet. Enabled must follow all the same and signal it.
    static_cast<QWidget &>(b).setEnabled(false);
    QVERIFY(!b.Enabled());
    QCOMPARE(spy.count(), 1);
    // Property names are case sensitive: this is the enabled inherited from QWidget, not the
    // button's own Enabled.
    QVERIFY(b.setProperty("enabled", true));
    QVERIFY(b.Enabled());

    // A disabled window leaves its buttons' own state alone.
    m_fenetre->setEnabled(false);
    QVERIFY(b.Enabled());
    QVERIFY(!b.isEnabled());
    m_fenetre->setEnabled(true);
    QVERIFY(b.Enabled());
    // One signal for each of the button's own two changes. Disabling and enabling the window
    // changed isEnabled() but must add none.
    QCOMPARE(spy.count(), 2);
}

void TestProprietes::foreHoverSansRedessin()
{
    FenetreBouton f(QSize(150, 51));
    Pavonet *b = f.bouton;
    b->setCaption(QStringLiteral("Survol"));
    b->setForeHover(Qt::red);
    Deplacer(b, QPoint(100, 5));
    // Taken with the red hover colour in place. Putting blue must leave this picture as it is;
    // only after Sortir and a second Deplacer to the same point may it differ.
    const QImage avant = f.image();
    b->setForeHover(Qt::blue);
    QCOMPARE(f.image(), avant);
    // The new colour shows at the next hover.
    Sortir(b);
    Deplacer(b, QPoint(100, 5));
    QVERIFY(f.image() != avant);
}

QTEST_MAIN(TestProprietes)
#include "tst_proprietes.moc"
