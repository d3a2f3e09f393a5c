/*
 * Implements the small widgets the cover and label mock-ups are assembled from: texts, pictures,
 * flat panels, outlines, a disc mask and click targets. Each keeps its look in its own members,
 * and its setters store a value and request a repaint that the paint event carries out. Texts,
 * outlines and the mask let the mouse through, while the picture turns it into signals and the
 * click target acts as a button. The object name given at construction is how an owner finds a
 * piece again.
 */
#include "ControlesMaquettes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TexteMaquette::TexteMaquette(const QString &nom, QWidget *parent) : QWidget(parent)
{
    setObjectName(nom);
    // Mouse events pass to whatever lies under the text, so a label over a picture does not block
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TexteMaquette::definirTexte(const QString &texte)
{
    // An unchanged text costs neither a repaint nor a new accessible name.
    if (texte == m_texte)
        return;
    m_texte = texte;
    nommer();
    update();
}

// Does not rebuild the accessible name, which depends on this flag, so it should be set before the
// text.
void TexteMaquette::definirTranche(bool tranche)
{
    m_tranche = tranche;
    update();
}

void TexteMaquette::definirAlignement(Qt::Alignment alignement)
{
    m_alignement = alignement;
    update();
}

void TexteMaquette::definirRetourLigne(bool oui)
{
    m_retourLigne = oui;
    update();
}

void TexteMaquette::definirCouleur(const QColor &couleur)
{
    m_couleur = couleur;
    update();
}

void TexteMaquette::definirPolice(const QFont &police)
{
    m_police = police;
    update();
}

// The caption is not painted, so only the accessible name changes.
void TexteMaquette::definirLegende(const QString &legende)
{
    m_legende = legende;
    nommer();
}

// Drops the separators of a spine so that it is read as a word: with the caption "Titre", the text
// "\rA\rB" becomes "Titre : AB".
void TexteMaquette::nommer()
{
    QString texte = m_texte;
    if (m_tranche)
        texte.remove(QLatin1Char('\r'));
    setAccessibleName(m_legende.isEmpty() ? texte : m_legende + QStringLiteral(" : ") + texte);
}

void TexteMaquette::paintEvent(QPaintEvent *)
{
    if (m_texte.isEmpty())
        return;
    QPainter peintre(this);
    peintre.setFont(m_police);
    peintre.setPen(m_couleur);
    if (m_tranche) {
        // One character a line, from the top, centred across the strip.
        const QStringList lignes = m_texte.split(QLatin1Char('\r'));
        const qreal hauteur = QFontMetricsF(m_police).height();
        qreal y = 0;
        for (const QString &ligne : lignes) {
            peintre.drawText(QRectF(0, y, width(), hauteur), Qt::AlignHCenter | Qt::AlignTop, ligne);
            y += hauteur;
            // Lines starting below the bottom edge could not be seen, so the loop ends there.
            if (y > height())
                break;
        }
        return;
    }
    // Plain text: "&" shows as typed, line ends only where the text has them.
    int drapeaux = int(m_alignement);
    // Word wrap breaks long text between words; single-line mode keeps it on one line, where the
    // clip below cuts off what does not fit.
    drapeaux |= m_retourLigne ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
    peintre.setClipRect(rect());
    peintre.drawText(QRectF(rect()), drapeaux, m_texte);
}

ImageMaquette::ImageMaquette(const QString &nom, QWidget *parent) : QWidget(parent) { setObjectName(nom); }

// A null image empties the control, since the paint event then draws nothing.
void ImageMaquette::definirImage(const QImage &image)
{
    m_image = image;
    update();
}

void ImageMaquette::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches to the control without keeping proportions; whoever sets the geometry must give it
    // the picture's ratio.
    peintre.drawImage(QRectF(rect()), m_image);
}

// The base handler, which would pass the press on to the parent, is not called, so the press stays
// here and the matching moves and release arrive here too.
void ImageMaquette::mousePressEvent(QMouseEvent *evenement)
{
    if (evenement->button() == Qt::LeftButton)
        emit appui(evenement->position().toPoint());
}

// Not filtered by button, unlike press and release. Without mouse tracking, moves arrive while a
// button is held down.
void ImageMaquette::mouseMoveEvent(QMouseEvent *evenement) { emit deplacement(evenement->position().toPoint()); }

void ImageMaquette::mouseReleaseEvent(QMouseEvent *evenement)
{
    if (evenement->button() == Qt::LeftButton)
        emit relache(evenement->position().toPoint());
}

PanneauMaquette::PanneauMaquette(const QString &nom, QWidget *parent) : QWidget(parent) { setObjectName(nom); }

void PanneauMaquette::definirCouleur(const QColor &couleur)
{
    m_couleur = couleur;
    update();
}

void PanneauMaquette::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), m_couleur);
}

MasqueDisque::MasqueDisque(const QString &nom, QWidget *parent) : QWidget(parent)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MasqueDisque::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    QPainterPath dehors;
    dehors.addRect(QRectF(rect()));
    QPainterPath disque;
    disque.addEllipse(QRectF(rect()));
    // Fills just the corners left around the inscribed ellipse, so the picture underneath stays
    // visible within it. The mask is round if the control is square.
    peintre.fillPath(dehors.subtracted(disque), Qt::white);
}

FormeMaquette::FormeMaquette(const QString &nom, Style style, const QColor &bordure, QWidget *parent)
    : QWidget(parent), m_style(style), m_bordure(bordure)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormeMaquette::definirBordure(const QColor &couleur, int epaisseur)
{
    m_bordure = couleur;
    m_epaisseur = epaisseur;
    update();
}

void FormeMaquette::definirRemplissage(const QColor &couleur)
{
    m_remplissage = couleur;
    update();
}

void FormeMaquette::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // The pen straddles the path, so the rectangle is inset by half its width to keep the border
    // inside the control: a width of 3 insets by 1.5.
    const qreal demi = m_epaisseur / 2.0;
    const QRectF r = QRectF(rect()).adjusted(demi, demi, -demi, -demi);
    Qt::PenStyle trait = Qt::SolidLine;
    if (m_style == Pointille)
        trait = Qt::DotLine;
    else if (m_style == Tirets)
        trait = Qt::DashLine;
    // A default-constructed colour is invalid, which stands for no fill.
    QBrush fond = m_remplissage.isValid() ? QBrush(m_remplissage) : QBrush(Qt::NoBrush);
    // The hatching replaces a fill colour set earlier.
    if (m_style == Hachure)
        fond = QBrush(QColor(0xC0, 0xC0, 0xC0), Qt::BDiagPattern);
    peintre.setPen(QPen(m_bordure, m_epaisseur, trait));
    peintre.setBrush(fond);
    if (m_style == Arrondi) {
        peintre.setRenderHint(QPainter::Antialiasing);
        // The corner radius is a sixth of the shorter side after the inset: a 121 by 61 control
        // with a 1-pixel border gives 60 / 6 = 10.
        const qreal rayon = std::min(r.width(), r.height()) / 6;
        peintre.drawRoundedRect(r, rayon, rayon);
    } else {
        peintre.drawRect(r);
    }
}

CibleMaquette::CibleMaquette(const QString &nom, QWidget *parent) : BoutonSurvole(parent) { setObjectName(nom); }

void CibleMaquette::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // A target without text stays invisible until it has the keyboard focus.
    if (!text().isEmpty()) {
        QFont f = font();
        f.setUnderline(survole());
        peintre.setFont(f);
        peintre.setPen(palette().color(QPalette::WindowText));
        peintre.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
    if (hasFocus()) {
        peintre.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
