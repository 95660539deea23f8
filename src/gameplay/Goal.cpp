/*
 * Reports a ball that enters this goal's trigger to the running match; when no match is published,
 * only the log line remains.
 */
#include "gameplay/Goal.h"

#include "gameplay/GameControl.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace Brivo::Kickline::Gameplay {

void Goal::OnTriggerEnter(kl::Object& other) {
    if (other.Tag() != "Ball") return;
    Ctx().log().Write("Goal");
    if (GameControl::m_Main.Get()) GameControl::m_Main.Get()->HandleGoalTrigger(m_GoalNumber);
}

}  // namespace Brivo::Kickline::Gameplay
