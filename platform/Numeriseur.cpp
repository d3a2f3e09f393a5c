#include "Numeriseur.h"

#include "Journal.h"
#include "TrameSane.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QVarLengthArray>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// libsane keeps global state: one user at a time in the process.
std::atomic<bool> s_occupe{false};

constexpr int kAttenteArretMs = 10000;
constexpr SANE_Int kTailleLecture = 64 * 1024;
const int kResolutionsUsuelles[] = {50, 75, 100, 150, 200, 300, 400, 600, 1200, 2400};

ResultatSane resultat(SANE_Status statut) { return {int(statut), RaisonSane(int(statut))}; }

ResultatSane refus()
{
    return {StatutSane::Occupe, QStringLiteral("Le scanner est déjà utilisé par une autre partie du programme.")};
}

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

QString RaisonSane(int statut)
{
    switch (statut) {
    case StatutSane::Bon: return {};
    case StatutSane::NonPrisEnCharge: return QStringLiteral("Le scanner ne permet pas cette opération.");
    case StatutSane::Annule: return QStringLiteral("La numérisation a été annulée.");
    case StatutSane::Occupe: return QStringLiteral("Le scanner est occupé ; réessayez dans un instant.");
    case StatutSane::Invalide: return QStringLiteral("Le scanner a refusé ce réglage ou n'est plus disponible.");
    case StatutSane::FinDonnees: return QStringLiteral("Le scanner n'a plus de données à envoyer.");
    case StatutSane::Bloque: return QStringLiteral("Le chargeur de documents est bloqué.");
    case StatutSane::SansDocument: return QStringLiteral("Le chargeur de documents est vide.");
    case StatutSane::CapotOuvert: return QStringLiteral("Le capot du scanner est ouvert.");
    case StatutSane::ErreurES: return QStringLiteral("Le scanner ne répond pas correctement (erreur d'entrée-sortie).");
    case StatutSane::MemoireInsuffisante: return QStringLiteral("La mémoire manque pour cette numérisation.");
    case StatutSane::AccesRefuse: return QStringLiteral("L'accès au scanner est refusé.");
    default: return QStringLiteral("Le scanner a signalé une erreur (code %1).").arg(statut);
    }
}

// Answers go back to the object's thread, and only while the object lives.
struct Numeriseur::Retour {
    QMutex verrou;
    Numeriseur *destinataire = nullptr;

    template <typename F> void envoyer(F f)
    {
        QMutexLocker verrouillage(&verrou);
        if (Numeriseur *d = destinataire)
            QMetaObject::invokeMethod(
                d, [d, f = std::move(f)] { f(d); }, Qt::QueuedConnection);
    }
};

struct Numeriseur::Etat {
    bool initialise = false;
    SANE_Handle poignee = nullptr;
    QString ouvert;

    ResultatSane initialiser()
    {
        if (initialise)
            return {};
        SANE_Int version = 0;
        const SANE_Status s = sane_init(&version, nullptr);
        initialise = s == SANE_STATUS_GOOD;
        return resultat(s);
    }

    ResultatSane lister(QList<PeripheriqueSane> &liste)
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

    ResultatSane ouvrir(const QString &nom)
    {
        ResultatSane r = initialiser();
        if (!r.ok())
            return r;
        if (poignee && ouvert == nom)
            return {};
        fermer();
        const SANE_Status s = sane_open(nom.toUtf8().constData(), &poignee);
        if (s != SANE_STATUS_GOOD) {
            poignee = nullptr;
            return resultat(s);
        }
        ouvert = nom;
        return {};
    }

    void fermer()
    {
        if (poignee)
            sane_close(poignee);
        poignee = nullptr;
        ouvert.clear();
    }

    void terminer()
    {
        fermer();
        if (initialise)
            sane_exit();
        initialise = false;
    }

    // The option of that name; -1 when the device has none.
    int option(const char *nom, const SANE_Option_Descriptor **descripteur) const
    {
        SANE_Int nombre = 0;
        if (sane_control_option(poignee, 0, SANE_ACTION_GET_VALUE, &nombre, nullptr) != SANE_STATUS_GOOD)
            return -1;
        for (SANE_Int i = 1; i < nombre; ++i) {
            const SANE_Option_Descriptor *d = sane_get_option_descriptor(poignee, i);
            if (d && d->name && qstrcmp(d->name, nom) == 0) {
                *descripteur = d;
                return i;
            }
        }
        return -1;
    }

    QString lireTexte(int indice, const SANE_Option_Descriptor *d) const
    {
        QByteArray valeur(std::max<SANE_Int>(d->size, 1) + 1, '\0');
        if (sane_control_option(poignee, indice, SANE_ACTION_GET_VALUE, valeur.data(), nullptr) != SANE_STATUS_GOOD)
            return {};
        return QString::fromUtf8(valeur.constData());
    }

    SANE_Word lireMot(int indice, const SANE_Option_Descriptor *d) const
    {
        QVarLengthArray<SANE_Word, 4> valeur(std::max<qsizetype>(1, d->size / qsizetype(sizeof(SANE_Word))));
        if (sane_control_option(poignee, indice, SANE_ACTION_GET_VALUE, valeur.data(), nullptr) != SANE_STATUS_GOOD)
            return 0;
        return valeur[0];
    }

    OptionsNumerisation lireOptions() const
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

    static QList<int> resolutionsProposees(const SANE_Option_Descriptor *d, int courante)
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

    ResultatSane regler(const ReglagesNumerisation &reglages)
    {
        const SANE_Option_Descriptor *d = nullptr;
        if (!reglages.mode.isEmpty()) {
            const int i = option(SANE_NAME_SCAN_MODE, &d);
            if (i > 0 && d->type == SANE_TYPE_STRING && modifiable(d)) {
                QByteArray valeur = reglages.mode.toUtf8();
                if (valeur.size() >= d->size)
                    return {StatutSane::Invalide, RaisonSane(StatutSane::Invalide)};
                valeur.resize(d->size, '\0');
                const SANE_Status s = sane_control_option(poignee, i, SANE_ACTION_SET_VALUE, valeur.data(), nullptr);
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
                const SANE_Status s = sane_control_option(poignee, i, SANE_ACTION_SET_VALUE, valeur.data(), nullptr);
                if (s != SANE_STATUS_GOOD)
                    return resultat(s);
            }
        }
        return {};
    }

    ResultatSane lireTrame(TrameSane &trame, const std::atomic<bool> &annulation, qint64 &recus, qint64 attendus,
                           const std::function<void(int)> &progression)
    {
        QByteArray tampon(kTailleLecture, Qt::Uninitialized);
        int dernier = -2;
        for (;;) {
            if (annulation.load())
                return resultat(SANE_STATUS_CANCELLED);
            SANE_Int lus = 0;
            const SANE_Status s =
                sane_read(poignee, reinterpret_cast<SANE_Byte *>(tampon.data()), kTailleLecture, &lus);
            if (s == SANE_STATUS_EOF)
                return {};
            if (s != SANE_STATUS_GOOD)
                return resultat(s);
            if (lus <= 0)
                continue;
            if (recus + lus > Numeriseur::kTailleMax)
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

    ResultatSane numeriser(const ReglagesNumerisation &reglages, const std::atomic<bool> &annulation,
                           const std::function<void(int)> &progression, QImage &image)
    {
        ResultatSane r = ouvrir(reglages.peripherique);
        if (r.ok())
            r = regler(reglages);
        if (!r.ok())
            return r;
        QList<TrameSane> trames;
        qint64 recus = 0;
        for (bool derniere = false; !derniere;) {
            if (annulation.load()) {
                r = resultat(SANE_STATUS_CANCELLED);
                break;
            }
            r = lancer(trames, derniere, annulation, recus, progression);
            if (!r.ok())
                break;
        }
        // Ends the scan after its last frame, and stops one that failed.
        sane_cancel(poignee);
        if (!r.ok())
            return r;
        QString raison;
        image = ImageDepuisTrames(trames, &raison);
        if (image.isNull())
            return {StatutSane::Invalide, raison};
        return {};
    }

    // Starts one frame and reads it whole.
    ResultatSane lancer(QList<TrameSane> &trames, bool &derniere, const std::atomic<bool> &annulation, qint64 &recus,
                        const std::function<void(int)> &progression)
    {
        SANE_Status s = sane_start(poignee);
        if (s != SANE_STATUS_GOOD)
            return resultat(s);
        SANE_Parameters p{};
        s = sane_get_parameters(poignee, &p);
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
        if (attendus > Numeriseur::kTailleMax)
            return {StatutSane::MemoireInsuffisante,
                    QStringLiteral("L'image demandée est trop grande : choisissez une résolution plus basse.")};
        if (attendus > 0)
            t.donnees.reserve(qsizetype(attendus / (troisPasses ? 3 : 1)));
        const ResultatSane r = lireTrame(t, annulation, recus, attendus, progression);
        trames.append(std::move(t));
        return r;
    }
};

Numeriseur::Numeriseur(QObject *parent)
    : QObject(parent), m_fil(new QThread), m_contexte(new QObject), m_etat(std::make_shared<Etat>()),
      m_retour(std::make_shared<Retour>()), m_annulation(std::make_shared<std::atomic<bool>>(false))
{
    qRegisterMetaType<ResultatSane>();
    qRegisterMetaType<PeripheriqueSane>();
    qRegisterMetaType<OptionsNumerisation>();
    bool libre = false;
    m_actif = s_occupe.compare_exchange_strong(libre, true);
    m_retour->destinataire = this;
    m_fil->setObjectName(QStringLiteral("Numeriseur"));
    m_contexte->moveToThread(m_fil);
    m_fil->start();
}

Numeriseur::~Numeriseur()
{
    m_annulation->store(true);
    {
        QMutexLocker verrouillage(&m_retour->verrou);
        m_retour->destinataire = nullptr;
    }
    poster([etat = m_etat] {
        etat->terminer();
        QThread::currentThread()->quit();
    });
    if (!m_fil->wait(QDeadlineTimer(kAttenteArretMs))) {
        // A device that never answers keeps its thread; it ends with the process.
        qCWarning(lcPlateforme) << "Le scanner ne répond plus : la bibliothèque SANE n'a pas pu être arrêtée.";
        return;
    }
    delete m_contexte;
    delete m_fil;
    if (m_actif)
        s_occupe.store(false);
}

template <typename Travail> void Numeriseur::poster(Travail &&travail)
{
    QMetaObject::invokeMethod(m_contexte, std::forward<Travail>(travail), Qt::QueuedConnection);
}

void Numeriseur::listerPeripheriques()
{
    poster([etat = m_etat, retour = m_retour, actif = m_actif] {
        QList<PeripheriqueSane> liste;
        const ResultatSane r = actif ? etat->lister(liste) : refus();
        retour->envoyer([r, liste](Numeriseur *n) { emit n->peripheriquesListes(r, liste); });
    });
}

void Numeriseur::lireOptions(const QString &peripherique)
{
    poster([etat = m_etat, retour = m_retour, actif = m_actif, peripherique] {
        OptionsNumerisation options;
        ResultatSane r = actif ? etat->ouvrir(peripherique) : refus();
        if (r.ok())
            options = etat->lireOptions();
        retour->envoyer([peripherique, r, options](Numeriseur *n) { emit n->optionsLues(peripherique, r, options); });
    });
}

void Numeriseur::numeriser(const ReglagesNumerisation &reglages)
{
    m_annulation->store(false);
    poster([etat = m_etat, retour = m_retour, annulation = m_annulation, actif = m_actif, reglages] {
        QImage image;
        const auto progression = [retour](int pourMille) {
            retour->envoyer([pourMille](Numeriseur *n) { emit n->progression(pourMille); });
        };
        const ResultatSane r = actif ? etat->numeriser(reglages, *annulation, progression, image) : refus();
        retour->envoyer([r, image](Numeriseur *n) { emit n->numerisationTerminee(r, image); });
    });
}

void Numeriseur::annuler() { m_annulation->store(true); }
