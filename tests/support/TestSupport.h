#pragma once
// Shared test fixtures: a fresh database per test, installed as the default session, and a way
// to answer the modal windows that a test's action opens.

#include "toolkit/Session.h"

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QWidget;

// A database file in a temporary folder, opened, installed as the default session and brought up
// to the program's schema (with the seed rows unless told otherwise).
class TestDb {
public:
    explicit TestDb(bool seed = true);
    ~TestDb();
    Session& session() { return session_; }
    QString path() const;
    QString dir() const { return dir_.path(); }

    // Records every statement text sent from now on.
    void startTrace();
    QStringList trace() const { return *trace_; }
    void clearTrace() { trace_->clear(); }

    // A value of the first row of a query, for checks.
    QVariant value(const QString& sql, const QVariantList& params = {});
    int count(const QString& table);
    // Every row of every table, "TABLE:cell|cell|…" by ID, to tell that nothing was written.
    QStringList contents();

private:
    QTemporaryDir dir_;
    Session session_;
    std::shared_ptr<QStringList> trace_ = std::make_shared<QStringList>();
};

// Queues an answer for the next modal window that opens (a window that is not the one active
// when the answer was queued). Answers are used in the order they were queued. The handler gets
// the modal widget; it must close it (or leave it for a later answer).
void whenModal(std::function<void(QWidget*)> handler);

// Convenience answers for message boxes: press the button with the given role and, if asked,
// keep the box's text.
void answerBox(QMessageBox::StandardButton button, QString* text = nullptr);

// Waits until every queued answer was used (or the time runs out); returns whether all were used.
bool modalAnswersUsed(int timeoutMs = 5000);
// Drops answers that were not used.
void clearModalAnswers();
