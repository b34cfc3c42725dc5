// A process that starts like the program, or like a bare window, and ends by
// itself once its first frame is painted, so that the benchmarks can time a whole
// start-up and read its peak memory. It prints "rss_ko N", its peak resident size,
// and "image_ns N", when its first frame was painted on the steady clock (the
// system's monotonic clock, the same for the process that launched it).
//
//   sydicardo_bench_processus nu                  bare QMainWindow with an empty QTableView
//   sydicardo_bench_processus programme DOSSIER   the program over the files of DOSSIER
//   sydicardo_bench_processus graphes DOSSIER     the same, then each graph window opened
//                                                 through its button and closed after its
//                                                 first frame
//   sydicardo_bench_processus preparer DOSSIER    writes a full journal's files there, the
//                                                 ones the benchmarks use (to profile by hand:
//                                                 valgrind --tool=callgrind ... programme DOSSIER)

#include "app/Application.h"
#include "app/DialoguesQt.h"
#include "app/Fenetres.h"
#include "app/TWdMain.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "platform/Contexte.h"
#include "platform/core/AccesFichiers.h"
#include "platform/core/Horloge.h"
#include "support/Banc.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTableView>
#include <QTranslator>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

namespace {
// When the first frame of the window watched was painted; 0 until then.
long long ImageNs = 0;

void NoterPremiereImage()
{
    if (ImageNs == 0)
        ImageNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
}

// Calls `suite` once, after the first frame of the watched window is painted.
class PremiereImage : public QObject {
public:
    PremiereImage(QWidget* fenetre, std::function<void()> suite)
        : QObject(fenetre), m_fenetre(fenetre), m_suite(std::move(suite))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // Opaque children hide the window itself from painting: any widget of the
        // window will do. The others of the same pass are painted by the time the
        // queued call runs.
        if (evenement->type() == QEvent::Paint && m_suite && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == m_fenetre) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, std::exchange(m_suite, nullptr), Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_fenetre;
    std::function<void()> m_suite;
};

long PicMemoireKo()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

int FenetreNue()
{
    QMainWindow fenetre;
    auto* vue = new QTableView(&fenetre);
    fenetre.setCentralWidget(vue);
    fenetre.resize(772, 690);
    new PremiereImage(&fenetre, [] {
        NoterPremiereImage();
        QCoreApplication::quit();
    });
    fenetre.show();
    return QApplication::exec();
}

// The program as its main() builds it; only the folder and the end differ.
int Programme(const QString& dossier, bool graphes)
{
    QTranslator traduction;
    PreparerApplication(traduction);
    const HorlogeSysteme horloge;
    DialoguesQt dialogues;
    const Contexte contexte{dossier, dossier, horloge, dialogues, AccesFichiers::disque()};
    Fenetres fenetres(contexte);
    TWdMain* main = fenetres.WdMain();
    main->setQuestions(dialogues, dialogues);
    new PremiereImage(main, [&fenetres, main, graphes] {
        NoterPremiereImage();
        if (graphes) {
            for (QWidget* graphe :
                 {static_cast<QWidget*>(fenetres.WdGraphe()), static_cast<QWidget*>(fenetres.WdGraphe3())})
                new PremiereImage(graphe, [graphe] { graphe->close(); });
            main->SpeedButton2Click();
            main->SpeedButton4Click();
        }
        QCoreApplication::quit();
    });
    main->show();
    return QApplication::exec();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QApplication application(argc, argv);
    int resultat = 2;
    if (std::strcmp(argv[1], "nu") == 0)
        resultat = FenetreNue();
    else if (argc >= 3 && std::strcmp(argv[1], "programme") == 0)
        resultat = Programme(QString::fromLocal8Bit(argv[2]), false);
    else if (argc >= 3 && std::strcmp(argv[1], "graphes") == 0)
        resultat = Programme(QString::fromLocal8Bit(argv[2]), true);
    else if (argc >= 3 && std::strcmp(argv[1], "preparer") == 0) {
        EcrireFichiersProgramme(QString::fromLocal8Bit(argv[2]));
        resultat = 0;
    }
    std::printf("rss_ko %ld\nimage_ns %lld\n", PicMemoireKo(), ImageNs);
    return resultat;
}
