// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "testmain.h"

#include "fakeprinthost.h"
#include "print/printsystem.h"
#include "print/printwindow.h"
#include "quietplatform.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cups/cups.h>

using namespace kv;

namespace {

// A CUPS scheduler of the test's own, on a socket in a private folder, with
// three raw queues that print into /dev/null: one that takes jobs, one that
// refuses them and one that is stopped. None is the default. libcups (ours
// and Qt's) talks to it while it runs.
class PrivateCupsServer {
public:
    // Stopping here also resets libcups to its default server, so nothing outside this test keeps
    // talking to the private socket.
    ~PrivateCupsServer() { stop(); }

    // Empty when it runs, else why not.
    QString start()
    {
        // Each early return gives its reason, and initTestCase turns that reason into a skip.
        const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
        if (!QFileInfo(cupsd).isExecutable())
            return QStringLiteral("cupsd is not installed");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString root = m_dir.path();
        // These folders are the ones that cups-files.conf below names for requests, temporary
        // files, cache and state.
        for (const char* sub : {"spool", "tmp", "cache", "state"})
            QDir(root).mkpath(QLatin1String(sub));
        m_socket = root + QStringLiteral("/cups.sock");
        // The scheduler listens only on the socket in the private folder, and every location is
        // open, so requests need no authentication.
        write("cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\n"
                                           "WebInterface No\nDefaultAuthType None\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n"
                                           "</Location>\n<Policy default>\n  <Limit All>\n"
                                           "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                .arg(m_socket));
        // Every path is rooted in the temporary folder; FileDevice Yes permits the file: device
        // URI that each queue prints to.
        write("cups-files.conf",
              QStringLiteral("ServerRoot %1\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "RequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nAccessLog %1/access_log\nErrorLog %1/error_log\n"
                             "PageLog %1/page_log\nFileDevice Yes\n")
                  .arg(root));
        write("printers.conf", queue("KvAccepting", "Idle", "Yes") +
                                   queue("KvRefusing", "Idle", "No") +
                                   queue("KvStopped", "Stopped", "Yes"));
        m_process.setProgram(cupsd);
        // -f keeps cupsd in the foreground as a child that QProcess can wait for and terminate; -c
        // and -s point it at the two files written above.
        m_process.setArguments({"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        // Merged channels let the failure report below collect all of the process's output with
        // one readAll.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return QStringLiteral("cupsd does not start: ") + m_process.errorString();
        // Set before polling so that this process's libcups, which Qt's printing also uses in
        // process, asks the private scheduler.
        cupsSetServer(QFile::encodeName(m_socket).constData());
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            // If cupsd exits during startup, the loop stops waiting and reports its output.
            if (m_process.state() != QProcess::Running)
                break;
            cups_dest_t* dests = nullptr;
            const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
            cupsFreeDests(count, dests);
            // Three destinations means all three queues from printers.conf have loaded; fewer
            // means the scheduler is still starting.
            if (count == 3)
                return QString();
            QThread::msleep(50);
        }
        // On failure, the report joins the process output with error_log; if that file cannot be
        // opened, it adds nothing.
        const QString log = QString::fromLocal8Bit(m_process.readAll());
        QFile errorLog(root + "/error_log");
        errorLog.open(QIODevice::ReadOnly);
        // Stopped before returning so that a half-started scheduler is never left running.
        stop();
        return QStringLiteral("cupsd did not come up: ") + log +
               QString::fromLocal8Bit(errorLog.readAll());
    }

    void stop()
    {
        // Reset first, so the server setting is cleared even when the process has already exited.
        cupsSetServer(nullptr);
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        // Terminate gets ten seconds, then kill gets five.
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The jobs of a queue, finished or not.
    int jobCount(const QString& printer) const
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 0,
                                       CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(count, jobs);
        // cupsGetJobs2 gives a negative count on error, and this clamps it to zero, so an unknown
        // queue counts as having no jobs.
        return std::max(count, 0);
    }

private:
    static QString queue(const char* name, const char* state, const char* accepting)
    {
        return QStringLiteral("<Printer %1>\nDeviceURI file:///dev/null\nState %2\n"
                              "Accepting %3\n</Printer>\n")
            .arg(QLatin1String(name), QLatin1String(state), QLatin1String(accepting));
    }
    // A failed open leaves the file missing or empty, which start() then reports as a scheduler
    // that did not come up.
    void write(const char* name, const QString& text)
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Members are destroyed in reverse order, so the process ends before this folder is removed.
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_process;
};

QImage samplePage()
{
    // A blank white image at the month page's size, 553x757.
    QImage page(553, 757, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

} // namespace

// Jobs sent to a real print server, through libcups.
class TestCupsPrinting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        const QString why = m_server.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler here: ") + why));
    }
    void cleanupTestCase() { m_server.stop(); }

    void listsTheQueues()
    {
        CupsPrintSystem system;
        QCOMPARE(system.printers(), (QStringList{"KvAccepting", "KvRefusing", "KvStopped"}));
        // None of the queues is marked as the default, so no default name is expected.
        QCOMPARE(system.defaultPrinter(), QString());
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("queued");
        QTest::newRow("accepting")
            << "KvAccepting" << true << sentToPrinterText(QStringLiteral("KvAccepting")) << 1;
        QTest::newRow("refusing") << "KvRefusing" << false
                                  << notAcceptingJobsText(QStringLiteral("KvRefusing"), QString())
                                  << 0;
        // The stopped queue still accepts the job, so one job is queued although the outcome says
        // it was not printed; the refusing and missing queues queue none.
        QTest::newRow("stopped") << "KvStopped" << false
                                 << printerStoppedText(QStringLiteral("KvStopped"), QString()) << 1;
        QTest::newRow("gone") << "KvMissing" << false
                              << printerNotFoundText(QStringLiteral("KvMissing")) << 0;
    }
    void outcomes()
    {
        QFETCH(QString, printer);
        QFETCH(bool, printed);
        QFETCH(QString, message);
        QFETCH(int, queued);
        CupsPrintSystem system;
        // Counting before and after measures only this row's job, because jobs from earlier rows
        // stay on the server.
        const int before = m_server.jobCount(printer);
        const PrintOutcome outcome = system.print(printer, samplePage());
        QCOMPARE(outcome.printed, printed);
        // A reason that the server gives follows the message on its own line.
        QVERIFY2(outcome.message.startsWith(message), qPrintable(outcome.message));
        QCOMPARE(m_server.jobCount(printer) - before, queued);
    }

    // No printer is the default: "Печать" without a choice goes to the first.
    void printWindowUsesTheFirstQueue()
    {
        // The offscreen platform's warnings about window shapes would otherwise flood the output
        // while the form is shown.
        MaskWarningFilter filter;
        kvtest::FakeHost host;
        Clock clock;
        clock.setFixedToday(QDate(2026, 6, 15));
        TForm3 form(host, clock);
        form.findChild<QTimer*>("Timer1")->stop();
        QStringList messages;
        QStringList notices;
        form.setMessageSink([&](QWidget*, const QString& text) { messages << text; });
        form.setNoticeSink(
            [&](QWidget*, const QString& text, const std::function<void()>&) { notices << text; });
        form.show();
        QCOMPARE(form.findChild<QComboBox*>("ComboBox2")->count(), 4);
        form.SpeedButton2Click();
        // QTRY_COMPARE runs the event loop until the composition finishes, so a page exists before
        // anything is printed.
        QTRY_COMPARE(host.finished, 1);
        const int before = m_server.jobCount(QStringLiteral("KvAccepting"));
        form.SpeedButton3Click();
        QCOMPARE(messages, QStringList());
        // The notice names KvAccepting, which shows that with no default the first queue in the
        // list is used.
        QCOMPARE(notices, QStringList{sentToPrinterText(QStringLiteral("KvAccepting"))});
        QCOMPARE(m_server.jobCount(QStringLiteral("KvAccepting")), before + 1);

        // The refusing queue, chosen in the list: the error box, no notice.
        form.findChild<QComboBox*>("ComboBox2")->setCurrentIndex(1);
        form.SpeedButton3Click();
        // The refusing queue brings one error message, and the notice count stays at one from the
        // first print.
        QCOMPARE(messages.size(), 1);
        QVERIFY(
            messages.front().startsWith(notAcceptingJobsText(QStringLiteral("KvRefusing"), {})));
        QCOMPARE(notices.size(), 1);
    }

private:
    // One scheduler serves every test in the class; it is started in initTestCase and stopped in
    // cleanupTestCase.
    PrivateCupsServer m_server;
};

KV_TEST(TestCupsPrinting)
#include "tst_cupsprinting.moc"
