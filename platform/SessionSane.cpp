#include "SessionSane.h"

#include <QVarLengthArray>

#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr SANE_Int kTailleLecture = 64 * 1024;
const int kResolutionsUsuelles[] = {50, 75, 100, 150, 200, 300, 400, 600, 1200, 2400};

ResultatSane resultat(SANE_Status statut) { return {int(statut), RaisonSane(int(statut))}; }

int versPpp(SANE_Word valeur, SANE_Value_Type type)
{
    return type == SANE_TYPE_FIXED ? int(std::lround(SANE_UNFIX(valeur))) : int(valeur);
}

SANE_Word depuisPpp(int ppp, SANE_Value_Type type) { return type == SANE_TYPE_FIXED ? SANE_FIX(ppp) : ppp; }

bool modifiable(const SANE_Option_Descriptor *d)
{
    return SANE_OPTION_IS_ACTIVE(d->cap) && SANE_OPTION_IS_SETTABLE(d->cap);
}

// The allowed value nearest to the wish, in the option's own unit.
SANE_Word valeurPermise(const SANE_Option_Descriptor *d, SANE_Word voulu)
{
    if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range) {
        const SANE_Range &r = *d->constraint.range;
        SANE_Word v = std::clamp(voulu, r.min, std::max(r.min, r.max));
        if (r.quant > 0)
            v = r.min + SANE_Word(std::llround(double(v - r.min) / r.quant)) * r.quant;
        return std::clamp(v, r.min, std::max(r.min, r.max));
    }
    if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list && d->constraint.word_list[0] > 0) {
        const SANE_Word *liste = d->constraint.word_list;
        SANE_Word meilleur = liste[1];
        for (SANE_Word i = 1; i <= liste[0]; ++i)
            if (std::llabs(qint64(liste[i]) - voulu) < std::llabs(qint64(meilleur) - voulu))
                meilleur = liste[i];
        return meilleur;
    }
    return voulu;
}

} // namespace

ResultatSane SessionSane::initialiser()
{
    if (m_initialise)
        return {};
    SANE_Int version = 0;
    const SANE_Status s = sane_init(&version, nullptr);
    m_initialise = s == SANE_STATUS_GOOD;
    return resultat(s);
}

ResultatSane SessionSane::lister(QList<PeripheriqueSane> &liste)
{
    ResultatSane r = initialiser();
    if (!r.ok())
        return r;
    const SANE_Device **peripheriques = nullptr;
    const SANE_Status s = sane_get_devices(&peripheriques, SANE_FALSE);
    if (s != SANE_STATUS_GOOD)
        return resultat(s);
    for (int i = 0; peripheriques && peripheriques[i]; ++i) {
        const SANE_Device *p = peripheriques[i];
        liste.append({QString::fromUtf8(p->name), QString::fromUtf8(p->vendor), QString::fromUtf8(p->model),
                      QString::fromUtf8(p->type)});
    }
    return {};
}

ResultatSane SessionSane::ouvrir(const QString &nom)
{
    ResultatSane r = initialiser();
    if (!r.ok())
        return r;
    if (m_poignee && m_ouvert == nom)
        return {};
    fermer();
    const SANE_Status s = sane_open(nom.toUtf8().constData(), &m_poignee);
    if (s != SANE_STATUS_GOOD) {
        m_poignee = nullptr;
        return resultat(s);
    }
    m_ouvert = nom;
    return {};
}

void SessionSane::fermer()
{
    if (m_poignee && m_enCours)
        sane_cancel(m_poignee);
    m_enCours = false;
    if (m_poignee)
        sane_close(m_poignee);
    m_poignee = nullptr;
    m_ouvert.clear();
}

void SessionSane::terminer()
{
    fermer();
    if (m_initialise)
        sane_exit();
    m_initialise = false;
}

int SessionSane::option(const char *nom, const SANE_Option_Descriptor **descripteur) const
{
    SANE_Int nombre = 0;
    if (sane_control_option(m_poignee, 0, SANE_ACTION_GET_VALUE, &nombre, nullptr) != SANE_STATUS_GOOD)
        return -1;
    for (SANE_Int i = 1; i < nombre; ++i) {
        const SANE_Option_Descriptor *d = sane_get_option_descriptor(m_poignee, i);
        if (d && d->name && qstrcmp(d->name, nom) == 0) {
            *descripteur = d;
            return i;
        }
    }
    return -1;
}

QString SessionSane::lireTexte(int indice, const SANE_Option_Descriptor *d) const
{
    QByteArray valeur(std::max<SANE_Int>(d->size, 1) + 1, '\0');
    if (sane_control_option(m_poignee, indice, SANE_ACTION_GET_VALUE, valeur.data(), nullptr) != SANE_STATUS_GOOD)
        return {};
    return QString::fromUtf8(valeur.constData());
}

SANE_Word SessionSane::lireMot(int indice, const SANE_Option_Descriptor *d) const
{
    QVarLengthArray<SANE_Word, 4> valeur(std::max<qsizetype>(1, d->size / qsizetype(sizeof(SANE_Word))));
    if (sane_control_option(m_poignee, indice, SANE_ACTION_GET_VALUE, valeur.data(), nullptr) != SANE_STATUS_GOOD)
        return 0;
    return valeur[0];
}

OptionsNumerisation SessionSane::lireOptions() const
{
    OptionsNumerisation o;
    const SANE_Option_Descriptor *d = nullptr;
    int i = option(SANE_NAME_SCAN_MODE, &d);
    if (i > 0 && d->type == SANE_TYPE_STRING && SANE_OPTION_IS_ACTIVE(d->cap)) {
        o.mode = lireTexte(i, d);
        if (modifiable(d) && d->constraint_type == SANE_CONSTRAINT_STRING_LIST && d->constraint.string_list)
            for (const SANE_String_Const *m = d->constraint.string_list; *m; ++m)
                o.modes.append(QString::fromUtf8(*m));
    }
    i = option(SANE_NAME_SCAN_RESOLUTION, &d);
    if (i > 0 && (d->type == SANE_TYPE_INT || d->type == SANE_TYPE_FIXED) && SANE_OPTION_IS_ACTIVE(d->cap)) {
        o.resolution = versPpp(lireMot(i, d), d->type);
        if (modifiable(d))
            o.resolutions = resolutionsProposees(d, o.resolution);
    }
    return o;
}

QList<int> SessionSane::resolutionsProposees(const SANE_Option_Descriptor *d, int courante)
{
    QList<int> liste;
    if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list) {
        for (SANE_Word i = 1; i <= d->constraint.word_list[0]; ++i)
            liste.append(versPpp(d->constraint.word_list[i], d->type));
    } else if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range) {
        const SANE_Range &r = *d->constraint.range;
        for (int ppp : kResolutionsUsuelles)
            if (valeurPermise(d, depuisPpp(ppp, d->type)) == depuisPpp(ppp, d->type))
                liste.append(ppp);
        if (liste.isEmpty())
            liste << versPpp(r.min, d->type) << versPpp(r.max, d->type);
    }
    if (courante > 0)
        liste.append(courante);
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    liste.removeIf([](int ppp) { return ppp <= 0; });
    return liste;
}

ResultatSane SessionSane::regler(const ReglagesNumerisation &reglages)
{
    const SANE_Option_Descriptor *d = nullptr;
    if (!reglages.mode.isEmpty()) {
        const int i = option(SANE_NAME_SCAN_MODE, &d);
        if (i > 0 && d->type == SANE_TYPE_STRING && modifiable(d)) {
            QByteArray valeur = reglages.mode.toUtf8();
            if (valeur.size() >= d->size)
                return {StatutSane::Invalide, RaisonSane(StatutSane::Invalide)};
            valeur.resize(d->size, '\0');
            const SANE_Status s = sane_control_option(m_poignee, i, SANE_ACTION_SET_VALUE, valeur.data(), nullptr);
            if (s != SANE_STATUS_GOOD)
                return resultat(s);
        }
    }
    // A new mode may have changed the resolution's limits: it is looked up again.
    if (reglages.resolution > 0) {
        const int i = option(SANE_NAME_SCAN_RESOLUTION, &d);
        if (i > 0 && (d->type == SANE_TYPE_INT || d->type == SANE_TYPE_FIXED) && modifiable(d) &&
            d->size >= SANE_Int(sizeof(SANE_Word))) {
            QVarLengthArray<SANE_Word, 4> valeur(d->size / qsizetype(sizeof(SANE_Word)));
            std::fill(valeur.begin(), valeur.end(), valeurPermise(d, depuisPpp(reglages.resolution, d->type)));
            const SANE_Status s = sane_control_option(m_poignee, i, SANE_ACTION_SET_VALUE, valeur.data(), nullptr);
            if (s != SANE_STATUS_GOOD)
                return resultat(s);
        }
    }
    return {};
}

ResultatSane SessionSane::lireTrame(TrameSane &trame, const Annulee &annulee, qint64 &recus, qint64 attendus,
                                    const Progression &progression)
{
    QByteArray tampon(kTailleLecture, Qt::Uninitialized);
    int dernier = -2;
    for (;;) {
        if (annulee())
            return resultat(SANE_STATUS_CANCELLED);
        SANE_Int lus = 0;
        const SANE_Status s = sane_read(m_poignee, reinterpret_cast<SANE_Byte *>(tampon.data()), kTailleLecture, &lus);
        if (s == SANE_STATUS_EOF)
            return {};
        if (s != SANE_STATUS_GOOD)
            return resultat(s);
        if (lus <= 0)
            continue;
        if (recus + lus > kTailleMax)
            return {StatutSane::MemoireInsuffisante,
                    QStringLiteral("L'image demandée est trop grande : choisissez une résolution plus basse.")};
        trame.donnees.append(tampon.constData(), lus);
        recus += lus;
        const int pourMille = attendus > 0 ? int(std::min<qint64>(1000, recus * 1000 / attendus)) : -1;
        if (pourMille != dernier && (pourMille < 0 ? dernier != -1 : pourMille - dernier >= 5)) {
            dernier = pourMille;
            progression(pourMille);
        }
    }
}

ResultatSane SessionSane::numeriser(const ReglagesNumerisation &reglages, const Annulee &annulee,
                                    const Progression &progression, QImage &image)
{
    ResultatSane r = ouvrir(reglages.peripherique);
    if (r.ok())
        r = regler(reglages);
    if (!r.ok())
        return r;
    QList<TrameSane> trames;
    qint64 recus = 0;
    for (bool derniere = false; !derniere;) {
        if (annulee()) {
            r = resultat(SANE_STATUS_CANCELLED);
            break;
        }
        r = lancer(trames, derniere, annulee, recus, progression);
        if (!r.ok())
            break;
    }
    if (!r.ok())
        return r;
    // Ends the scan after its last frame, its reader done.
    sane_cancel(m_poignee);
    m_enCours = false;
    QString raison;
    image = ImageDepuisTrames(trames, &raison);
    if (image.isNull())
        return {StatutSane::Invalide, raison};
    return {};
}

ResultatSane SessionSane::lancer(QList<TrameSane> &trames, bool &derniere, const Annulee &annulee, qint64 &recus,
                                 const Progression &progression)
{
    m_enCours = true;
    SANE_Status s = sane_start(m_poignee);
    if (s != SANE_STATUS_GOOD)
        return resultat(s);
    SANE_Parameters p{};
    s = sane_get_parameters(m_poignee, &p);
    if (s != SANE_STATUS_GOOD)
        return resultat(s);
    TrameSane t;
    switch (p.format) {
    case SANE_FRAME_GRAY: t.genre = TrameSane::Genre::Gris; break;
    case SANE_FRAME_RGB: t.genre = TrameSane::Genre::Rvb; break;
    case SANE_FRAME_RED: t.genre = TrameSane::Genre::Rouge; break;
    case SANE_FRAME_GREEN: t.genre = TrameSane::Genre::Vert; break;
    case SANE_FRAME_BLUE: t.genre = TrameSane::Genre::Bleu; break;
    default:
        return {StatutSane::NonPrisEnCharge,
                QStringLiteral("Le scanner envoie un genre d'image que Cinelarix ne sait pas lire.")};
    }
    if (trames.size() >= 3)
        return {StatutSane::Invalide, QStringLiteral("Le scanner envoie plus de passes qu'une image n'en a.")};
    t.octetsParLigne = p.bytes_per_line;
    t.pixelsParLigne = p.pixels_per_line;
    t.lignes = p.lines;
    t.profondeur = p.depth;
    derniere = p.last_frame != SANE_FALSE;
    const bool troisPasses = t.genre != TrameSane::Genre::Gris && t.genre != TrameSane::Genre::Rvb;
    const qint64 attendus = p.lines > 0 ? qint64(p.bytes_per_line) * p.lines * (troisPasses ? 3 : 1) : -1;
    if (attendus > kTailleMax)
        return {StatutSane::MemoireInsuffisante,
                QStringLiteral("L'image demandée est trop grande : choisissez une résolution plus basse.")};
    if (attendus > 0)
        t.donnees.reserve(qsizetype(attendus / (troisPasses ? 3 : 1)));
    const ResultatSane r = lireTrame(t, annulee, recus, attendus, progression);
    trames.append(std::move(t));
    return r;
}
