/*
 * Animates a tutorial hand as a state machine: SetState performs the entry work of a state and
 * Update advances it each frame. A run goes FADE_IN, PLAYING, FADE_OUT, WAIT and back to FADE_IN,
 * with ticker timing the fades and the wait. Awake must run first, since it copies the path into
 * points and the hand's colour into displayColor.
 */
#include "play/HandTutorialPath.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

// At t = 0.5 three quarters of the way is done: from 2 to 1 gives 1.25.
float EaseOutQuad(float start, float end, float t) { return start - (end - start) * t * (t - 2); }

engine::Transform* HandTutorialPath::Hand() const { return handDisplay ? &handDisplay->transform() : nullptr; }

void HandTutorialPath::Awake() {
  if (!displayTransform) displayTransform = engine::Ref<engine::Transform>(&transform());
  if (handDisplay) displayColor = handDisplay->color;
  // The initial state is NONE, so this call passes the equality check and really hides the node,
  // which had to be resolved above.
  SetState(STATE::HIDE);
  points.clear();
  if (pointsRoot)
    for (engine::Transform* child : pointsRoot->children()) points.push_back(child->localPosition());
  pointCount = static_cast<int>(points.size());
}

void HandTutorialPath::SetState(STATE s) {
  if (s == state) return;
  // Stored before the switch because entry work may call SetState again, and the innermost state
  // must be the one that stays. Passing through SHOW also lets a trigger restart a fade-in already
  // under way.
  state = s;
  switch (s) {
    case STATE::HIDE:
      if (displayTransform) displayTransform->gameObject().SetActive(false);
      break;
    case STATE::SHOW: SetState(STATE::FADE_IN); break;
    case STATE::FADE_IN:
      if (pointCount < 1) break;
      if (engine::Transform* hand = Hand()) hand->SetLocalPosition(points[0]);
      if (displayTransform) displayTransform->gameObject().SetActive(true);
      BeginFade(2, 1, 0, 1, STATE::PLAYING);
      // Applies alpha 0 and scale 2 at once, so the hand does not appear for a frame with its
      // previous look.
      ApplyFade(0);
      break;
    case STATE::FADE_OUT:
      displayColor.a = 1;
      BeginFade(1, 2, 1, 0, STATE::WAIT);
      break;
    case STATE::PLAYING: StartPlaying(); break;
    case STATE::WAIT: ticker = 0; break;
    case STATE::NONE: break;
  }
}

void HandTutorialPath::BeginFade(float fromScale, float toScale, float fromAlpha, float toAlpha, STATE then) {
  startScale = fromScale, nextScale = toScale, startAlpha = fromAlpha, nextAlpha = toAlpha;
  ticker = 0;
  nextState = then;
}

void HandTutorialPath::ApplyFade(float p) {
  displayColor.a = EaseOutQuad(startAlpha, nextAlpha, p);
  const float scale = EaseOutQuad(startScale, nextScale, p);
  if (handDisplay) handDisplay->color = displayColor;
  if (engine::Transform* hand = Hand()) hand->SetLocalScale(engine::Vec3(scale));
}

void HandTutorialPath::StartPlaying() {
  currentIndex = 0;
  speed = baseSpeed;
  deltaTicker = segmentTicker = delta = oldDelta = 0;
  if (!MoveToNextDestination()) SetState(STATE::FADE_OUT);  // nothing to glide along
}

bool HandTutorialPath::MoveToNextDestination() {
  if (pointCount < 2) return false;
  // currentIndex is the point being approached; with 3 points it takes the values 1 and 2, and the
  // next call reports the end.
  if (++currentIndex >= pointCount) return false;
  startPos = points[currentIndex - 1];
  nextPos = points[currentIndex];
  const float length = glm::length(nextPos - startPos);
  // A steady pace whatever the segment's length; a zero-length segment is crossed at once.
  speed = length > 0 ? baseSpeed / length : baseSpeed;
  return true;
}

engine::Vec3 HandTutorialPath::GetPosition(float dt, const engine::Vec3& defaultPos) {
  if (pointCount == 0) return defaultPos;
  if (pointCount == 1) return points[0];
  if (deltaTicker >= 1) return defaultPos;
  deltaTicker += speed * dt;
  delta = std::clamp(deltaTicker, 0.0f, 1.0f);
  // Progress along the current segment, scaled by the point count. With 4 points, baseSpeed 1 and
  // a segment of length 2, speed is 0.5, so a 0.1 s step adds 0.05 to deltaTicker and 0.2 here.
  segmentTicker += (delta - oldDelta) * pointCount;
  oldDelta = delta;
  if (segmentTicker < 0) {
    segmentTicker = 0;
  } else {
    while (segmentTicker >= 1) {
      if (!MoveToNextDestination()) return defaultPos;
      // The excess carries over: 1.2 continues at 0.2 of the next segment.
      segmentTicker -= 1;
    }
  }
  if (deltaTicker >= 1) deltaTicker -= 1;
  return {EaseOutQuad(startPos.x, nextPos.x, segmentTicker), EaseOutQuad(startPos.y, nextPos.y, segmentTicker),
          EaseOutQuad(startPos.z, nextPos.z, segmentTicker)};
}

void HandTutorialPath::Update() {
  const float dt = engine::Time::deltaTime();
  switch (state) {
    case STATE::FADE_IN:
    case STATE::FADE_OUT:
      if (ticker < FADE_TIMER) {
        const bool ends = ticker + dt >= FADE_TIMER;
        ticker = std::min(ticker + dt, FADE_TIMER);
        // FADE_TIMER is 0.25, so the factor 4 maps ticker to 0..1; changing one requires changing
        // the other. The capped ticker makes the last step land exactly on the end values before
        // the state changes.
        ApplyFade(4 * ticker);
        if (ends) SetState(nextState);
      }
      break;
    case STATE::WAIT:
      if (ticker < waitTime) {
        ticker += dt;
        if (ticker > waitTime) SetState(STATE::FADE_IN);
      }
      break;
    case STATE::PLAYING: {
      engine::Transform* hand = Hand();
      const engine::Vec3 current = hand ? hand->localPosition() : engine::Vec3(0);
      const engine::Vec3 p = GetPosition(dt, current);
      // GetPosition hands back the current position when the run is over, so equality serves as
      // the end signal.
      if (p == current) SetState(STATE::FADE_OUT);
      else if (hand) hand->SetLocalPosition(p);
      break;
    }
    default: break;
  }
}
