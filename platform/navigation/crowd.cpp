#include "platform/navigation/crowd.h"

#include <new>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "platform/library_time.h"

namespace platform {
namespace {

constexpr int kFirstCapacity = 128;
/// Sizes the cells in which neighbours are looked up; larger members work too.
constexpr float kUsualRadius = 0.5f;
constexpr float kMemberHeight = 2;
/// How far beyond its own radius a member notices the centres of others.
constexpr float kSeparationRange = 1.4f;
constexpr float kSteeringRange = 3;
constexpr float kSeparationWeight = 2;
/// In company everyone bears slightly right, or two who meet exactly head-on would push each other for ever.
constexpr float kVeerDegrees = 2;
/// Seconds that a steering member looks ahead. Detour's default makes it creep wherever a wall is near.
constexpr float kSteeringHorizon = 0.6f;

}  // namespace

Crowd::Crowd(NavMesh& mesh) : mesh(mesh) {
    Reserve(kFirstCapacity);
}

void Crowd::Reserve(int capacity) {
    const auto old = std::exchange(crowd, std::make_unique<dtCrowd>());
    if (!crowd->init(capacity, kUsualRadius, &mesh.Detour())) throw std::bad_alloc();
    dtObstacleAvoidanceParams steering = *crowd->getObstacleAvoidanceParams(0);
    steering.horizTime = kSteeringHorizon;
    crowd->setObstacleAvoidanceParams(0, &steering);
    static_assert(kNavFilterCount <= DT_CROWD_MAX_QUERY_FILTER_TYPE);
    for (int filter = 0; filter < kNavFilterCount; ++filter) {
        *crowd->getEditableFilter(filter) = mesh.Ground(static_cast<NavFilter>(filter));
    }

    for (int member = 0; old && old->getAgent(member)->active; ++member) {
        const dtCrowdAgent& was = *old->getAgent(member);
        crowd->addAgent(was.npos, &was.params);
        Place(member, {was.corridor.getFirstPoly(), glm::make_vec3(was.npos)});
        std::copy_n(was.vel, 3, crowd->getEditableAgent(member)->vel);
        crowd->requestMoveVelocity(member, was.targetPos);
    }
}

int Crowd::Add(NavPoint point) {
    const dtCrowdAgentParams params{.radius = kUsualRadius, .height = kMemberHeight};
    const int member = crowd->addAgent(glm::value_ptr(point.position), &params);
    Place(member, point);
    Steer(member, {.radius = kUsualRadius});
    // Detour gives out the lowest free number, so the members now have no gaps and keep their numbers as they move
    // over. Growing when half full leaves room in the neighbour grid for large members.
    if (member == crowd->getAgentCount() / 2) Reserve(2 * crowd->getAgentCount());
    return member;
}

void Crowd::Place(int member, NavPoint point) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(member);
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    std::copy_n(glm::value_ptr(point.position), 3, agent.npos);
    agent.corridor.reset(point.polygon, agent.npos);
    agent.boundary.reset();
}

void Crowd::Steer(int member, const Intent& intent) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(member);
    const float speed = glm::length(VelocityOf(member));
    if (speed > intent.speedLimit) {
        for (float& component : agent.vel) component *= intent.speedLimit / speed;
    }

    const bool steers = intent.avoidance == Avoidance::High;
    dtCrowdAgentParams& params = agent.params;
    params.radius = intent.radius;
    params.maxSpeed = intent.speedLimit;
    params.maxAcceleration = intent.acceleration;
    params.collisionQueryRange = intent.radius + (steers ? kSteeringRange : kSeparationRange);
    params.separationWeight = kSeparationWeight;
    params.queryFilterType = static_cast<unsigned char>(intent.filter);
    params.updateFlags = 0;
    if (intent.avoidance == Avoidance::Separation) params.updateFlags = DT_CROWD_SEPARATION;
    if (steers && agent.nneis > 0) params.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE;

    const bool veers = intent.avoidance == Avoidance::Separation && agent.nneis > 0;
    const Vec3 velocity = veers ? Yaw(kVeerDegrees) * intent.velocity : intent.velocity;
    crowd->requestMoveVelocity(member, glm::value_ptr(velocity));
}

void Crowd::Step(float seconds) {
    const LibraryScope timed;
    crowd->update(seconds, nullptr);
}

NavPoint Crowd::PointOf(int member) const {
    const dtCrowdAgent& agent = *crowd->getAgent(member);
    return {agent.corridor.getFirstPoly(), glm::make_vec3(agent.npos)};
}

Vec3 Crowd::VelocityOf(int member) const {
    return glm::make_vec3(crowd->getAgent(member)->vel);
}

}  // namespace platform
