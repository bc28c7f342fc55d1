#include "TestSupport.h"

#include "db/Schema.h"
#include "db/Seed.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

TestDb::TestDb(bool seed)
{
    session_.open(path());
    Session::setDefault(&session_);
    upgradeSchema(&session_);
    if (seed)
        seedDefaults();
}

TestDb::~TestDb()
{
    clearModalAnswers();
    if (Session::defaultSession() == &session_)
        Session::setDefault(nullptr);
}

QString TestDb::path() const
{
    return dir_.filePath(QStringLiteral("TESK.db"));
}

void TestDb::startTrace()
{
    trace_->clear();
    session_.setTrace([t = trace_](const QString& s) { t->append(s); });
}

QVariant TestDb::value(const QString& sql, const QVariantList& params)
{
    Sql q(&session_);
    if (!q.execute(sql, params) || !q.fetch())
        return {};
    return q[0];
}

int TestDb::count(const QString& table)
{
    return value(QStringLiteral("select count(*) from ") + table).toInt();
}

QStringList TestDb::contents()
{
    QStringList out;
    for (const char* t : {"MAKER", "GAME", "PCB_TYPE", "PCB_STATE", "PCB_FAULT", "PCB",
                          "PCB_ACTION", "LOCATION", "ORIGIN"}) {
        Sql q(&session_);
        q.execute(QStringLiteral("select * from %1 order by ID").arg(QLatin1String(t)));
        while (q.fetch()) {
            QStringList cells;
            for (const QVariant& v : q.row())
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            out << QLatin1String(t) + u':' + cells.join(u'|');
        }
    }
    return out;
}

namespace {
struct Answer {
    std::function<void(QWidget*)> handler;
    QPointer<QWidget> before;
};
std::deque<Answer>& answers()
{
    static std::deque<Answer> a;
    return a;
}
QTimer* poller()
{
    static QTimer* t = [] {
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            auto& q = answers();
            if (q.empty())
                return;
            static QPointer<QWidget> lastHandled;
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == q.front().before || !w->isVisible() || w == lastHandled)
                return;
            lastHandled = w;
            auto handler = std::move(q.front().handler);
            q.pop_front();
            // A timer does not fire again while its own timeout runs; started afresh, it also
            // answers the windows the handler's clicks open (an error box over a form).
            timer->start();
            handler(w);
        });
        return timer;
    }();
    return t;
}
} // namespace

void whenModal(std::function<void(QWidget*)> handler)
{
    QWidget* before = answers().empty() ? QApplication::activeModalWidget() : nullptr;
    answers().push_back({std::move(handler), before});
    poller()->start();
}

void answerBox(QMessageBox::StandardButton button, QString* text)
{
    whenModal([button, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            qWarning("answerBox: the modal window is not a message box: %s",
                     w->metaObject()->className());
            w->close();
            return;
        }
        if (text)
            *text = box->text();
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->close();
    });
}

bool modalAnswersUsed(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!answers().empty() && !deadline.hasExpired())
        QTest::qWait(10);
    return answers().empty();
}

void clearModalAnswers()
{
    answers().clear();
}
