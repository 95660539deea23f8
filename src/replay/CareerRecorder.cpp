/*
 * Watches a match frame by frame, noting the second of each new goal, and turns the notes into one
 * career entry when the match is over. Goals are collected on every update because the final score
 * alone does not say when they fell. The entry waits for the scene's MatchRecorder, if there is
 * one, and is then added and saved once.
 */
#include "replay/CareerRecorder.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "catalog/Content.h"
#include "gameplay/GameControl.h"
#include "platform/core/Scene.h"
#include "profile/DataStorage.h"
#include "profile/MatchSides.h"
#include "replay/MatchRecorder.h"

namespace Brivo::Kickline::Replay {
namespace {

// Whole seconds of play so far: the golden goal runs on from the regular time.
std::int32_t SecondsPlayed(const Gameplay::GameControl& gc) {
    // MatchTime counts down: with a limit of 90 and 30 left, 60 seconds have been played.
    float played = gc.MatchLimitTime - gc.MatchTime;
    // Outside the regular phase the full limit counts, plus the golden goal time used: 90 and 10
    // seconds into it give 100.
    if (gc.m_Phase != Gameplay::GameControl::Phase::Regular)
        played =
            gc.MatchLimitTime + (Gameplay::GameControl::kGoldenGoalSeconds - gc.GoldenGoalTime);
    return static_cast<std::int32_t>(std::floor(std::max(played, 0.0f)));
}

}  // namespace

std::string CareerRecorder::TodayUtc() {
    using namespace std::chrono;
    const year_month_day day{floor<days>(system_clock::now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

void CareerRecorder::LateUpdate() {
    if (m_Done || !m_DataStorage || !m_Contents) return;
    const Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.Get();
    if (!gc) return;
    // The count catches up one goal at a time, so two goals in one frame give two entries with the
    // same second. This runs before the end-of-match test so that a goal in the last frame is
    // kept.
    for (std::size_t side = 0; side < 2; ++side)
        for (; m_Seen[side] < gc->m_PlayersScore[side]; ++m_Seen[side])
            m_Goals.push_back({static_cast<std::int32_t>(side), SecondsPlayed(*gc)});
    if (gc->m_GameState != Gameplay::GameControl::kStateOver) return;
    // The recording's name is known once the scene's recorder has kept it.
    const MatchRecorder* recorder = GetScene().FindComponent<MatchRecorder>();
    // m_Done is still false here, so the next update tries again.
    if (recorder && !recorder->Done()) return;
    m_Done = true;

    const Catalog::Team* team1 = Catalog::SideTeam(*m_Contents, *m_DataStorage, 1);
    const Catalog::Team* team2 = Catalog::SideTeam(*m_Contents, *m_DataStorage, 2);
    if (!team1 || !team2) return;
    Catalog::CareerMatch match;
    match.day = TodayUtc();
    match.kind = m_DataStorage->MatchType;
    match.teams = {team1->Name, team2->Name};
    match.score = gc->m_PlayersScore;
    // Penalties are filled in only for a level score that still has a winner.
    if (gc->m_PlayersScore[0] == gc->m_PlayersScore[1] && gc->Winner() >= 0)
        match.penalties = gc->m_Shootout.Goals();
    match.goals = m_Goals;
    match.level = m_DataStorage->DifficultyLevel;
    if (recorder) match.recording = recorder->KeptFile().filename().string();
    m_DataStorage->Career.Add(std::move(match));
    m_DataStorage->SaveData();
}

}  // namespace Brivo::Kickline::Replay
