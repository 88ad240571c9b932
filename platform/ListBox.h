#pragma once

// The list box of the program's windows: a single-selection list of texts
// that, when sorted, places every text it is given at its alphabetical
// position itself. It allows fallback fonts as soon as a text it is given
// needs them (see FontMerging.h).

#include <QListWidget>
#include <QString>

namespace sferandi::platform {

class TListBox;

// The texts of a list box, by position from 0.
class TListBoxItems {
public:
    TListBoxItems(const TListBoxItems&) = delete;
    TListBoxItems& operator=(const TListBoxItems&) = delete;

    // Adds a text and returns the position it was given: its place in the
    // order when the list is sorted (after any text that compares equal),
    // the end otherwise.
    int Add(const QString& text);
    int Count() const;
    QString operator[](int index) const;
    // Removing the selected text leaves no text selected.
    void Delete(int index);
    void Clear();

private:
    friend class TListBox;
    explicit TListBoxItems(QListWidget& list) : list_(list) {}
    QListWidget& list_;
    bool sorted_ = false;
};

class TListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(bool sorted READ Sorted WRITE SetSorted)

public:
    explicit TListBox(QWidget* parent = nullptr);

    TListBoxItems& Items() { return items_; }
    const TListBoxItems& Items() const { return items_; }

    // Whether added texts go to their alphabetical place (see CompareNames).
    bool Sorted() const { return items_.sorted_; }
    void SetSorted(bool sorted);

    // Position of the selected text, -1 when none is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

protected:
    // An empty list that has the focus still shows where it is: a focus
    // frame round the row its first item would take.
    void paintEvent(QPaintEvent* event) override;

private:
    TListBoxItems items_;
};

}  // namespace sferandi::platform
