/*
 * Lets the user choose a horizontal and a vertical offset with two blocks of tickable buttons, and
 * shows the result on a small sheet. A click, or a stored offset in range read by Restaurer, goes
 * through Cliquer, which keeps the value, moves the sheet, stores the caption and then changes the
 * ticks. m_valeurs places the sheet, while m_choix names the ticked button. Until placerFeuille
 * has received the places of a layout, the sheet stays where it is; the values chosen meanwhile
 * are used at that first call.
 */
#include "SousPageMarges.h"

#include "ControlesImpression.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Reglages.h"
#include "Vb.h"

#include <QLabel>
#include <QSignalBlocker>

namespace {

const QString kSectionMarges = QStringLiteral("PrintMarge");
// Indexed by Bloc, so the order must follow Horizontal = 0, Vertical = 1.
const char *const kClesMarges[2] = {"MargeLeft", "MargeTop"};

QWidget *barre(const char *nom, QWidget *parent)
{
    auto *b = new QWidget(parent);
    b->setObjectName(QLatin1String(nom));
    // A plain QWidget does not paint its palette's Window colour unless it fills its background
    // itself.
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, QColor(0x50, 0x58, 0x64));
    b->setPalette(p);
    return b;
}

} // namespace

SousPageMarges::SousPageMarges(Reglages &reglages, QWidget *parent) : QWidget(parent), m_reglages(reglages)
{
    setObjectName(QStringLiteral("P(2)"));
    m_explication = new QLabel(this);
    m_explication->setObjectName(QStringLiteral("Label13"));
    m_explication->setTextFormat(Qt::PlainText);
    m_explication->setWordWrap(true);
    m_explication->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const char *const titres[2] = {"TitreMarges1", "TitreMarges2"};
    const char *const prefixes[2][2] = {{"MHorN", "MHorP"}, {"MVertN", "MVertP"}};
    for (int b = 0; b < 2; ++b) {
        m_titres[b] = BandeTitre(this, QLatin1String(titres[b]));
        for (int rang = 0; rang < 2; ++rang)
            for (int k = 0; k <= kDecalageMaximum; ++k) {
                const BoutonDecalage valeur{rang == 0, k};
                auto *bouton = new BoutonMarge(valeur.legende(), this);
                bouton->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(prefixes[b][rang])).arg(k));
                // The minus row takes slots 0 to 7 and the plus row starts at 8: the plus button 3
                // (rang 1) lands in slot 11, where bouton() looks for it with 8 + 3.
                m_boutons[b][size_t(rang * 8 + k)] = bouton;
                connect(bouton, &QAbstractButton::clicked, this, [this, b, valeur] { Cliquer(Bloc(b), valeur); });
                // A screen reader's "Toggle" sets the check itself: ticked, the offset is
                // chosen; the chosen one stays chosen.
                connect(bouton, &QAbstractButton::toggled, this, [this, b, valeur, bouton](bool coche) {
                    if (coche) {
                        Cliquer(Bloc(b), valeur);
                    } else if (m_choix[b] == valeur.legende()) {
                        const QSignalBlocker bloque(bouton);
                        bouton->setChecked(true);
                    }
                });
            }
    }
    for (const char *nom : {"ST(3)", "ST(2)", "SG(3)", "SG(2)"})
        barre(nom, this);
    m_feuilleApercu = new QLabel(this);
    m_feuilleApercu->setObjectName(QStringLiteral("Feuille2"));
    m_feuilleApercu->setAutoFillBackground(true);
    QPalette p = m_feuilleApercu->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_feuilleApercu->setPalette(p);
    m_feuilleApercu->setFrameShape(QFrame::Box);
}

void SousPageMarges::ChargerLib(const QString &explication, const QString &titreHorizontal,
                                const QString &titreVertical)
{
    m_explication->setText(explication);
    m_titres[Horizontal]->setCaption(titreHorizontal);
    m_titres[Vertical]->setCaption(titreVertical);
    m_feuilleApercu->setAccessibleName(DeclarationLibelles::TextePropre(u"Aperçu de la feuille"));
    // Built from the strips' captions, so it must run after the two setCaption calls above.
    for (int b = 0; b < 2; ++b)
        for (BoutonMarge *bouton : m_boutons[b])
            bouton->setAccessibleName(m_titres[b]->Caption().trimmed() + QLatin1Char(' ') + bouton->text());
}

BoutonMarge *SousPageMarges::bouton(Bloc bloc, const BoutonDecalage &bouton) const
{
    if (bouton.index < 0 || bouton.index > kDecalageMaximum)
        return nullptr;
    return m_boutons[bloc][size_t((bouton.moins ? 0 : 8) + bouton.index)];
}

// Moves the tick from the button named by m_choix to the new one; without a choice the block ends
// with no tick and an empty m_choix.
void SousPageMarges::selectionner(Bloc bloc, const std::optional<BoutonDecalage> &choisi)
{
    if (const std::optional<BoutonDecalage> avant = BoutonDeLegende(m_choix[bloc])) {
        // Signals are blocked because m_choix still holds the old caption here: the toggled
        // handler would take this for the chosen button being released and tick it again.
        const QSignalBlocker bloque(bouton(bloc, *avant));
        bouton(bloc, *avant)->setChecked(false);
    }
    m_choix[bloc] = choisi ? choisi->legende() : QString();
    if (choisi) {
        // Unblocked, this tick would call Cliquer again, which unticks and reticks the same
        // button, and so on without end.
        const QSignalBlocker bloque(bouton(bloc, *choisi));
        bouton(bloc, *choisi)->setChecked(true);
    }
}

void SousPageMarges::Cliquer(Bloc bloc, const BoutonDecalage &choisi)
{
    m_valeurs[bloc] = choisi.valeur();
    // Passes the places of the last layout again, as only the offset has changed.
    placerFeuille(m_places);
    m_reglages.ecrire(kSectionMarges, QLatin1String(kClesMarges[bloc]), choisi.legende());
    selectionner(bloc, choisi);
}

void SousPageMarges::Restaurer()
{
    for (const Bloc bloc : {Horizontal, Vertical}) {
        // With nothing stored the offset is 0, which goes through Cliquer like any other and is
        // written back as a button's caption.
        const qint64 valeur =
            LireDecalage(m_reglages.lire(kSectionMarges, QLatin1String(kClesMarges[bloc]), QStringLiteral("0")));
        if (const std::optional<BoutonDecalage> choisi = BoutonDeValeur(valeur)) {
            Cliquer(bloc, *choisi);
        } else {
            // Out of range: no button shows it, the stored text stays for the print.
            selectionner(bloc, std::nullopt);
            m_valeurs[bloc] = 0;
            placerFeuille(m_places);
        }
    }
}

void SousPageMarges::placerFeuille(const Emplacements &places)
{
    m_places = places;
    // Before the first layout there is no base place to shift from.
    if (!m_places.contains(QStringLiteral("Feuille2")))
        return;
    // Computed from the unshifted place in m_places, with the result kept apart in m_feuille, so
    // that successive choices do not add up.
    m_feuille = PlaceFeuilleApercu(m_places, m_valeurs[Horizontal], m_valeurs[Vertical]);
    m_feuilleApercu->setGeometry(EnPixels(m_feuille));
    m_feuilleApercu->raise();
}
