// A list box as on Windows: single selection, items in the order they were
// added, rows one line of the font high, a focus mark also while it is empty
// or has no current item, and a newly added item scrolled into view.
#pragma once

#include <QListWidget>

namespace kestavon {

class ListBox final : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
};

}  // namespace kestavon
