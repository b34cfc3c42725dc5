/*
 * Streams Apple Health's XML export into blood-pressure readings and gives each one the nearest
 * heart rate. LireAppleSante drives two stages. First, LirePressions walks the tokens that FluxXml
 * feeds it block by block; it turns correlations and loose systolic and diastolic records into
 * readings through Lecture, which also gathers the heart rates. Then Rapprochement matches those
 * rates to the readings by instant. When the rates pass the cap and the device can seek, a second
 * pass over the file streams them straight into Rapprochement instead. Lecture's `instants` stays
 * index-aligned with its readings, and the matching depends on that.
 */
#include "importer/core/ImportAppleSante.h"

#include "platform/core/Arrondi.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {
// Bytes read from the device per refill of the XML reader, so each refill costs this much memory
// whatever the file's size.
constexpr qint64 TailleBloc = 256 * 1024;
// Widest gap, on either side, between a reading and a heart rate that may give its Pulsation.
constexpr qint64 EcartPouls = 120; // seconds

const QStringView TypeCorrelation = u"HKCorrelationTypeIdentifierBloodPressure";
const QStringView TypeSystolique = u"HKQuantityTypeIdentifierBloodPressureSystolic";
const QStringView TypeDiastolique = u"HKQuantityTypeIdentifierBloodPressureDiastolic";
const QStringView TypePouls = u"HKQuantityTypeIdentifierHeartRate";

// "2017-03-30 09:29:00 +0200": the wall-clock date and time, and the instant.
struct Moment {
    QDate date;
    QTime heure;
    qint64 instant = 0; // seconds since 1970 UTC
    // False when the date or time fields are not digits or make no valid date; ajouter refuses
    // such a reading.
    bool valable = false;
};

// Reads `taille` fixed-position ASCII digits from `debut`. A position past the end or a non-digit
// clears `ok` and gives 0. `ok` is only ever cleared, never set, so one flag checks a whole series
// of calls.
int Nombre(QStringView t, qsizetype debut, qsizetype taille, bool& ok)
{
    int n = 0;
    for (qsizetype i = debut; i < debut + taille; ++i) {
        if (i >= t.size() || t[i] < u'0' || t[i] > u'9') {
            ok = false;
            return 0;
        }
        n = n * 10 + (t[i].unicode() - u'0');
    }
    return n;
}

Moment LireMoment(QStringView t)
{
    Moment m;
    // Fields sit at fixed positions, yyyy-MM-dd at 0 and HH:mm:ss at 11; text shorter than 19
    // characters fails from the start.
    bool ok = t.size() >= 19;
    const QDate date(Nombre(t, 0, 4, ok), Nombre(t, 5, 2, ok), Nombre(t, 8, 2, ok));
    const QTime heure(Nombre(t, 11, 2, ok), Nombre(t, 14, 2, ok), Nombre(t, 17, 2, ok));
    if (!ok || !date.isValid() || !heure.isValid())
        return m;
    // The offset, ±HHMM at position 20, is optional; without it the time counts as UTC. "+0200"
    // gives 2*3600 + 0*60 = 7200.
    int decalage = 0;
    if (t.size() >= 25 && (t[20] == u'+' || t[20] == u'-')) {
        decalage = Nombre(t, 21, 2, ok) * 3600 + Nombre(t, 23, 2, ok) * 60;
        if (t[20] == u'-')
            decalage = -decalage;
    }
    m.date = date;
    m.heure = heure;
    // Days since the Julian day of 1970-01-01 times 86400, plus the seconds of the day, minus the
    // offset. So 09:29:00 at +0200 gives the instant of 07:29:00 UTC, while date and heure keep
    // the wall-clock 09:29.
    m.instant = (date.toJulianDay() - 2440588) * 86400 + heure.msecsSinceStartOfDay() / 1000 - decalage;
    m.valable = ok;
    return m;
}

int Valeur(const QXmlStreamAttributes& attributs)
{
    bool ok = false;
    // An absent or non-numeric value gives 0, which ajouter reports as a missing pressure and
    // appliquer never uses as a pulse.
    const double v = attributs.value(QLatin1String("value")).toDouble(&ok);
    return ok ? Arrondir(v) : 0;
}

// The XML fed to the reader a block at a time.
class FluxXml {
public:
    FluxXml(QIODevice& source, const QByteArray& debut) : m_source(source) { m_xml.addData(debut); }
    // The next token; false at the end of the document, at its premature end or on an error.
    bool suivant()
    {
        // QXmlStreamReader stops with PrematureEndOfDocumentError when its data runs out
        // mid-document. Only that case triggers a refill and another readNext; any other outcome
        // is final.
        for (;;) {
            m_xml.readNext();
            if (m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return !m_xml.atEnd() && !m_xml.hasError();
            // The device is exhausted and the reader still wants more, so the document is
            // truncated; the error stays on the reader for ErreurXml.
            if (m_fin)
                return false;
            QByteArray bloc(TailleBloc, Qt::Uninitialized);
            const qint64 lus = m_source.read(bloc.data(), TailleBloc);
            // 0 bytes is the end of the device and a negative count is a read failure. Either way
            // the loop goes round once more so the reader can finish on what it already has.
            if (lus <= 0) {
                m_fin = true;
                m_erreurLecture = lus < 0;
                continue;
            }
            // Only the bytes actually read are fed; the uninitialised rest of the buffer must not
            // reach the parser.
            bloc.truncate(lus);
            m_xml.addData(bloc);
        }
    }
    QXmlStreamReader& xml() { return m_xml; }
    bool erreurLecture() const { return m_erreurLecture; }

private:
    QIODevice& m_source;
    QXmlStreamReader m_xml;
    bool m_fin = false;
    bool m_erreurLecture = false;
};

struct Pouls {
    qint64 instant;
    int valeur;
};

struct Lecture {
    LectureAppleSante resultat;
    std::vector<qint64> instants; // of each reading
    std::vector<Pouls> pouls;     // as they go by, all of them when the file cannot be read twice
    bool garderPouls = false;     // all of them: the file cannot be read twice
    bool poulsComplets = true;    // `pouls` holds every heart rate of the file
    size_t poulsMax = 0;          // kept before the file is rather read again

    // Counts every refusal but stores only the first 1000 with their line, the same cap as
    // AnalyseImport::RefusMax.
    void refuser(int ligne, const QString& raison)
    {
        ++resultat.nbRefus;
        if (resultat.refus.size() < 1000)
            resultat.refus.push_back({ligne, raison});
    }

    // Checks the date, then Maxima, then Minima, so a reading with several faults gets only the
    // first reason. A value of 0 means missing or unreadable; anything else outside 1–999 is out
    // of range. An accepted reading gets pulse 0, and its instant is pushed alongside so that
    // `instants[i]` stays the instant of `mesures[i]`.
    void ajouter(const Moment& moment, int maxi, int mini, int ligne)
    {
        if (!moment.valable)
            return refuser(ligne, QStringLiteral("date illisible"));
        if (maxi <= 0 || maxi > 999)
            return refuser(ligne,
                           maxi == 0 ? QStringLiteral("Maxima manquante") : QStringLiteral("Maxima hors limites"));
        if (mini <= 0 || mini > 999)
            return refuser(ligne,
                           mini == 0 ? QStringLiteral("Minima manquante") : QStringLiteral("Minima hors limites"));
        resultat.mesures.push_back({moment.date, moment.heure, maxi, mini, 0, ligne});
        instants.push_back(moment.instant);
    }
};

// The first reading: correlations, the top-level pressure records, and the heart
// rates when they must be kept.
void LirePressions(FluxXml& flux, Lecture& lecture)
{
    QXmlStreamReader& xml = flux.xml();
    using Cle = std::tuple<QString, int, int>;
    // Each correlation's start text and values, kept to recognise its records when they are
    // written again at the top level.
    std::set<Cle> correlations;
    struct Isole {
        int maxi = 0, mini = 0, ligne = 0;
    };
    std::map<QString, Isole> isoles; // top-level records by start date
    bool dansCorrelation = false;
    // Values of the open correlation, reset at each start; a correlation lacking one of its
    // records is then reported with that pressure missing.
    QString debutCorrelation;
    int maxi = 0, mini = 0, ligneCorrelation = 0;
    while (flux.suivant()) {
        // Only blood-pressure correlations open the state. Under any other correlation type
        // `dansCorrelation` stays false, so its records count as top-level ones and its end is
        // ignored.
        if (xml.isStartElement() && xml.name() == u"Correlation") {
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(QLatin1String("type")) == TypeCorrelation) {
                dansCorrelation = true;
                debutCorrelation = a.value(QLatin1String("startDate")).toString();
                maxi = mini = 0;
                ligneCorrelation = static_cast<int>(xml.lineNumber());
            }
        } else if (xml.isEndElement() && xml.name() == u"Correlation" && dansCorrelation) {
            dansCorrelation = false;
            correlations.insert({debutCorrelation, maxi, mini});
            lecture.ajouter(LireMoment(debutCorrelation), maxi, mini, ligneCorrelation);
        } else if (xml.isStartElement() && xml.name() == u"Record") {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringView type = a.value(QLatin1String("type"));
            const bool systolique = type == TypeSystolique;
            if (systolique || type == TypeDiastolique) {
                int& cible = systolique ? maxi : mini;
                if (dansCorrelation) {
                    cible = Valeur(a);
                } else {
                    // Loose records pair by their exact start-date text: a systolic and a
                    // diastolic with the same text fill one entry. A second record of the same
                    // kind and text overwrites the first.
                    Isole& isole = isoles[a.value(QLatin1String("startDate")).toString()];
                    (systolique ? isole.maxi : isole.mini) = Valeur(a);
                    isole.ligne = static_cast<int>(xml.lineNumber());
                }
            } else if (type == TypePouls && lecture.poulsComplets) {
                // On reaching the cap on a seekable file, the gathered rates are dropped with
                // their memory and no more are taken in this pass; LireAppleSante then reads the
                // file again for them.
                if (!lecture.garderPouls && lecture.pouls.size() >= lecture.poulsMax) {
                    lecture.poulsComplets = false;
                    std::vector<Pouls>().swap(lecture.pouls);
                    continue;
                }
                const Moment m = LireMoment(a.value(QLatin1String("startDate")));
                if (m.valable)
                    lecture.pouls.push_back({m.instant, Valeur(a)});
            }
        }
    }
    // Records of the same moment and values as a correlation are its own, written again.
    for (const auto& [debut, isole] : isoles)
        if (correlations.count({debut, isole.maxi, isole.mini}) == 0)
            lecture.ajouter(LireMoment(debut), isole.maxi, isole.mini, isole.ligne);
}

// Gives each reading the heart rate nearest to it within two minutes.
class Rapprochement {
public:
    // The readings sorted by instant, each with its index, so a heart rate finds the readings in
    // its window by binary search.
    explicit Rapprochement(const std::vector<qint64>& instants)
    {
        for (size_t i = 0; i < instants.size(); ++i)
            m_ordre.push_back({instants[i], i});
        std::sort(m_ordre.begin(), m_ordre.end());
        // A gap of EcartPouls + 1 marks a reading with no heart rate yet; any rate within the
        // window beats it.
        m_meilleurs.assign(instants.size(), {EcartPouls + 1, 0});
    }
    // Walks the readings from instant − 120 s to instant + 120 s and keeps, for each one, the rate
    // with the smallest gap; on equal gaps the rate seen first stays. Example: a reading at 1000
    // s, rates at 950 s (72) and 1030 s (75). The gaps are 50 and 30, so the reading gets 75.
    void pouls(const Pouls& p)
    {
        auto it =
            std::lower_bound(m_ordre.begin(), m_ordre.end(), std::pair<qint64, size_t>(p.instant - EcartPouls, 0));
        for (; it != m_ordre.end() && it->first <= p.instant + EcartPouls; ++it) {
            const qint64 ecart = std::abs(it->first - p.instant);
            auto& meilleur = m_meilleurs[it->second];
            if (ecart < meilleur.first)
                meilleur = {ecart, p.valeur};
        }
    }
    // Relies on `mesures` being in the same order as the instants given to the constructor. A
    // matched rate of 0 or above 999 is not written, and that reading keeps its Pulsation.
    void appliquer(std::vector<MesureImportee>& mesures) const
    {
        for (size_t i = 0; i < mesures.size(); ++i)
            if (m_meilleurs[i].first <= EcartPouls && m_meilleurs[i].second > 0 && m_meilleurs[i].second <= 999)
                mesures[i].pulsation = m_meilleurs[i].second;
    }

private:
    std::vector<std::pair<qint64, size_t>> m_ordre;
    std::vector<std::pair<qint64, int>> m_meilleurs; // per reading: gap and heart rate
};

// Reports how the first pass ended, a read failure before an XML error. The file counts as
// unreadable only when no reading came out before the failure. Otherwise the readings so far are
// kept, and one refusal notes the line where reading stopped.
void ErreurXml(FluxXml& flux, Lecture& lecture)
{
    QXmlStreamReader& xml = flux.xml();
    if (flux.erreurLecture()) {
        lecture.resultat.illisible = lecture.resultat.mesures.empty();
        lecture.refuser(static_cast<int>(xml.lineNumber()), QStringLiteral("lecture du fichier interrompue"));
    } else if (xml.hasError()) {
        lecture.resultat.illisible = lecture.resultat.mesures.empty();
        lecture.refuser(static_cast<int>(xml.lineNumber()),
                        xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                            ? QStringLiteral("fichier XML incomplet")
                            : QStringLiteral("XML illisible, la suite du fichier est ignorée"));
    }
}
} // namespace

LectureAppleSante LireAppleSante(QIODevice& source, const QByteArray& debut, size_t poulsGardesMax)
{
    Lecture lecture;
    lecture.poulsMax = poulsGardesMax;
    // Where the XML begins in the device: its current position less the bytes already taken into
    // `debut`. A sequential device cannot go back, so -1 marks it and every heart rate is kept in
    // memory instead.
    const qint64 depart = source.isSequential() ? -1 : source.pos() - debut.size();
    lecture.garderPouls = depart < 0;
    {
        FluxXml flux(source, debut);
        LirePressions(flux, lecture);
        ErreurXml(flux, lecture);
    }
    // With no readings no heart rate can be used, so the matching and any second pass are skipped.
    if (lecture.resultat.mesures.empty())
        return std::move(lecture.resultat);
    Rapprochement rapprochement(lecture.instants);
    if (lecture.poulsComplets) {
        for (const Pouls& p : lecture.pouls)
            rapprochement.pouls(p);
    } else if (source.seek(depart)) {
        FluxXml flux(source, {});
        QXmlStreamReader& xml = flux.xml();
        while (flux.suivant())
            if (xml.isStartElement() && xml.name() == u"Record") {
                const QXmlStreamAttributes a = xml.attributes();
                if (a.value(QLatin1String("type")) != TypePouls)
                    continue;
                const Moment m = LireMoment(a.value(QLatin1String("startDate")));
                if (m.valable)
                    rapprochement.pouls({m.instant, Valeur(a)});
            }
    }
    rapprochement.appliquer(lecture.resultat.mesures);
    return std::move(lecture.resultat);
}
