#include "ui/gear/setup_file_menu.h"
#include "ui/common/utf8_text.h"

#include "ui/common/event_guard.h"
#include "ui/common/message_boxes.h"
#include "ui/common/safe_file.h"
#include "ui/gear/gear_settings.h"
#include "ui/gear/save_file_dialog.h"
#include "ui/gear/texts.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <variant>

namespace velra::ui::gear {

namespace {

constexpr QLatin1StringView kSuffix{"velragear"};

QString FileFilter() { return Tr("ギア設定 (*.velragear);;すべてのファイル (*)"); }

// Save, Discard or Cancel; the text is shown as it reads, with whatever the
// file's name holds ("<i>" is not taken for markup).
QMessageBox::StandardButton AskToSave(QWidget* window, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setDefaultButton(QMessageBox::Save);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

SetupFileMenu::SetupFileMenu(QWidget* window, QMenuBar* bar, GearSettings& settings,
                             std::function<std::optional<velra::gear::SetupDocument>()> current,
                             std::function<void(const velra::gear::SetupDocument&)> show,
                             char separator)
    : QObject(window),
      window_(window),
      settings_(settings),
      current_(std::move(current)),
      show_(std::move(show)),
      separator_(separator) {
    QMenu* file = bar->addMenu(Tr("ファイル(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    const auto add = [&](const QString& text, const char* name, QKeySequence keys, auto handler) {
        QAction* action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    add(Tr("新規(&N)"), "fileNew", QKeySequence::New, &SetupFileMenu::New);
    add(Tr("開く(&O)..."), "fileOpen", QKeySequence::Open, &SetupFileMenu::ChooseAndOpen);
    add(Tr("保存(&S)"), "fileSave", QKeySequence::Save, &SetupFileMenu::Save);
    add(Tr("名前を付けて保存(&A)..."), "fileSaveAs", QKeySequence::SaveAs, &SetupFileMenu::SaveAs);
    recent_ = file->addMenu(Tr("最近使ったファイル(&R)"));
    recent_->setObjectName(QStringLiteral("recentFiles"));
    connect(recent_, &QMenu::aboutToShow, this, &SetupFileMenu::FillRecent);
    // Closing by keyboard without the window manager's help; the window's own
    // close asks about unsaved changes. Escape closes it too, as it closes
    // the program's other secondary windows.
    file->addSeparator();
    QAction* close = file->addAction(Tr("閉じる(&C)"));
    close->setObjectName(QStringLiteral("fileClose"));
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    closeKeys << QKeySequence(Qt::Key_Escape);
    close->setShortcuts(closeKeys);
    connect(close, &QAction::triggered, window_, &QWidget::close);
    ShowTitle();
}

bool SetupFileMenu::HasUnsavedChanges() const { return !path_.isEmpty() && current_() != saved_; }

void SetupFileMenu::DocumentEdited() { window_->setWindowModified(HasUnsavedChanges()); }

void SetupFileMenu::ShowTitle() {
    // Without a file the title names none, and there is no file to differ from.
    window_->setWindowTitle(path_.isEmpty() ? WindowTitle()
                                            : WindowTitleOfFile(QFileInfo(path_).fileName()));
    DocumentEdited();
}

bool SetupFileMenu::MaySetAside() {
    if (!HasUnsavedChanges()) return true;
    const auto answer = AskToSave(
        window_, WindowTitle(), Tr("%1 への変更を保存しますか?").arg(QFileInfo(path_).fileName()));
    if (answer == QMessageBox::Cancel) return false;
    return answer == QMessageBox::Discard || SaveTo(path_);
}

bool SetupFileMenu::MayReplace() {
    if (!path_.isEmpty()) return MaySetAside();
    if (current_() == velra::gear::SetupDocument{}) return true;
    const auto answer = AskToSave(window_, WindowTitle(), Tr("保存していない設定を保存しますか?"));
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Discard) return true;
    SaveAs();
    return !path_.isEmpty() && !HasUnsavedChanges();
}

void SetupFileMenu::New() {
    if (!MayReplace()) return;
    show_(velra::gear::SetupDocument{});
    path_.clear();
    saved_.reset();
    ShowTitle();
}

void SetupFileMenu::ChooseAndOpen() {
    if (!MayReplace()) return;
    const QString path = QFileDialog::getOpenFileName(window_, Tr("開く"), path_, FileFilter());
    if (!path.isEmpty()) OpenFile(path);
}

bool SetupFileMenu::OpenFile(const QString& path) {
    // A pipe, a device or a file far too large is refused here at once: the
    // window would otherwise wait for a writer, or read until memory ran out.
    const FileRead bytes =
        ReadFileSafely(QFile::encodeName(path).constData(), velra::gear::kSetupFileMaxBytes);
    if (const auto* problem = std::get_if<FileProblem>(&bytes)) {
        ShowWarning(ToUtf8(Tr("%1 を開けません: %2").arg(path, FileProblemText(*problem))));
        return false;
    }
    const velra::gear::SetupFileResult read =
        velra::gear::ReadSetupFile(std::get<std::string>(bytes));
    if (!read.document) {
        ShowWarning(ToUtf8(
            Tr("%1 は読み込めません。\n%2")
                .arg(QFileInfo(path).fileName(), SetupFileProblemText(*read.problem, separator_))));
        return false;
    }
    show_(*read.document);
    path_ = path;
    // What the window shows of it: with a file of version 1, the climbing
    // inputs it kept.
    saved_ = current_();
    Remember(path);
    ShowTitle();
    return true;
}

void SetupFileMenu::Save() {
    if (path_.isEmpty()) return SaveAs();
    SaveTo(path_);
}

void SetupFileMenu::SaveAs() {
    const QString path =
        ChooseNameToSave(window_, Tr("名前を付けて保存"), path_, FileFilter(), kSuffix);
    if (!path.isEmpty()) SaveTo(path);
}

bool SetupFileMenu::SaveTo(const QString& path) {
    const auto document = current_();
    if (!document) {
        ShowWarning(ToUtf8(Tr("入力に誤りがあるため保存できません")));
        return false;
    }
    // On failure the file keeps its old contents and the window stays
    // unsaved, so that closing it still asks.
    const std::string text = velra::gear::WriteSetupFile(*document);
    if (const auto problem = WriteFileSafely(QFile::encodeName(path).constData(), text)) {
        ShowWarning(ToUtf8(Tr("%1 に保存できません: %2").arg(path, FileProblemText(*problem))));
        return false;
    }
    path_ = path;
    saved_ = document;
    Remember(path);
    ShowTitle();
    return true;
}

void SetupFileMenu::Remember(const QString& path) {
    velra::gear::KeptSettings kept;
    kept.recentFiles = velra::gear::WithRecentFile(settings_.Read().read.settings.recentFiles,
                                                   ToUtf8(QFileInfo(path).absoluteFilePath()));
    settings_.Write(kept, velra::gear::SettingsPart::RecentFiles);
}

void SetupFileMenu::FillRecent() {
    recent_->clear();
    const std::vector<std::string> recent = settings_.Read().read.settings.recentFiles;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const QString path = ToQString(recent[i]);
        // A "&" of the name is shown, not taken for an access key.
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            Guarded([&] {
                if (MaySetAside()) OpenFile(path);
            });
        });
    }
    if (recent.empty()) recent_->addAction(Tr("(なし)"))->setEnabled(false);
}

}  // namespace velra::ui::gear
