#pragma once

#include "game/Game.h"
#include "media/PictureLists.h"
#include "media/SoundOutput.h"
#include "media/WaveList.h"
#include "toolkit/ImageControl.h"
#include "toolkit/SkinForm.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

// The main window: the board, the counters and the commands beside them.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the controls, then runs FormCreate.
    TForm1();
    ~TForm1() override;

    TPictureLists Lists;
    TWaveList hangok;
    // Stops a sounding clip before the clips go. Null until OpenSound, and when the
    // machine has no sound module.
    std::unique_ptr<ISoundOutput> Player;
    std::unique_ptr<TGame> Game;
    // The skin, lowest of all controls: picture, shape and drag surface.
    Toolkit::TCoolForm* CoolForm1 = nullptr;
    std::array<Toolkit::ImageControl*, 3> ub{};
    std::array<Toolkit::ImageControl*, 3> ts{};
    // The New game button; its Tag is the board's busy flag.
    Toolkit::ImageControl* new_ = nullptr;

    void FormCreate();
    void FormShow();
    // Loads the sound player; only the first call does anything.
    void OpenSound();

    // Every dialog exists afterwards. Whatever shows a dialog calls this first: the
    // dialogs are made only once the board has been painted.
    void EnsureDialogs();
    bool DialogsCreated = false;
    // The high-score table, with the countdown stopped while it is open and started
    // again only when it is closed with its button.
    void ShowHighScores();

signals:
    // The board has been painted for the first time.
    void FirstPainted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FShown = false;
    bool FPainted = false;
    bool FSoundOpened = false;
};

// The one main window of the program.
extern TForm1* Form1;
