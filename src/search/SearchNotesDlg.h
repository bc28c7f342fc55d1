#pragma once
// The "Search notes" window: the words typed are looked for, after a short pause, in every
// analysis and action comment, board tag and origin comment; each match is one row with its
// board in the state's colours, the entry's date and kind and the matching line with the words
// marked. The texts are read into memory when the window opens (and again when the file has
// changed since), apart from the window, which shows "Reading notes…" meanwhile and searches
// what was typed once they are in; each search runs apart from the window, and a newer one
// supersedes it.

#include "search/NoteIndex.h"
#include "search/SearchNotesLayout.h"

#include <QThreadPool>
#include <QTimer>

class BusyCursor;

#include <atomic>
#include <memory>

class SearchNotesDlg : public WithSearchNotesLayout<TopWindow> {
    Q_OBJECT
public:
    SearchNotesDlg();
    ~SearchNotesDlg() override;

    // How long typing must pause before the search starts.
    static constexpr int typingPauseMs = 250;

    // Starts a search of what the field holds, with the filters; the rows come when it is done.
    void Search();
    // Opens the selected row's board in "Edit PCB", then searches again keeping the row.
    void EditPcb();
    // Whether the texts are being read, typing waits for its pause, or a search was started and
    // its rows are not shown yet.
    bool isSearching() const { return loading_ || typing_.isActive() || shown_ != started_; }

    // The visible columns.
    enum Column { BoardCol, TagCol, DateCol, KindCol, TextCol };

private:
    // Reads the texts anew, apart from the window; a search asked for meanwhile runs when they
    // are in.
    void startLoad();
    void loadDone(int generation, std::shared_ptr<const NoteIndex> index, bool ok,
                  const SqlError& error);
    void runSearch();
    static QString notesVersion();
    void showResults(int generation, const NoteIndex& index, std::vector<NoteHit> found,
                     std::vector<std::string> words);

    std::shared_ptr<const NoteIndex> index_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::shared_ptr<std::atomic<bool>> loadCancel_;
    std::unique_ptr<BusyCursor> busy_; // while the texts are read
    bool loading_ = false;
    bool searchWanted_ = false;
    int loads_ = 0;
    QString dataVersion_; // null when unknown
    int started_ = 0;
    int shown_ = 0;
    QVariant keepKey_; // the row to select again once the next rows are shown
    QTimer typing_;
    QThreadPool pool_;
};
