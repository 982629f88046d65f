#include "engine/video/VideoPlayer.h"

#include "engine/time/Time.h"

namespace engine {

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    opened_ = source == VideoSource::Url ? url : (clip ? clip->name : std::string());
    preparing_ = true;
    prepareFrame_ = Time::frameCount();
}

void VideoPlayer::Play() {
    if (!prepared_) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    playing_ = true;
    started_ = Time::timeAsDouble();
}

void VideoPlayer::Stop() {
    playing_ = false;
    playWhenPrepared_ = false;
    preparing_ = false;
    prepared_ = false;
}

double VideoPlayer::time() const {
    return playing_ ? Time::timeAsDouble() - started_ : 0.0;
}

float VideoPlayer::MovieLength() const {
    return source == VideoSource::VideoClip && clip ? clip->length : length;
}

void VideoPlayer::Update() {
    if (preparing_ && Time::frameCount() > prepareFrame_) {
        preparing_ = false;
        prepared_ = true;
        prepareCompleted.Invoke(this);
        if (playWhenPrepared_ && prepared_) {
            playWhenPrepared_ = false;
            playing_ = true;
            started_ = Time::timeAsDouble();
        }
    }
    if (playing_ && Time::Reached(Time::timeAsDouble(), started_ + MovieLength())) {
        if (isLooping)
            started_ = Time::timeAsDouble();
        else
            playing_ = false;
        loopPointReached.Invoke(this);
    }
}

}  // namespace engine
