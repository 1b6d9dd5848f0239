#!/usr/bin/env python3
"""Replays the recognizer's decision on the readings of a tuning run, to choose its numbers without rerunning it.

    BRINDLE_SPEECH_READINGS=1 brindle-speech-benchmark CORPUS tuning --every 3 --jobs 3 2> READINGS
    tools/SpeechBenchmark/decisions.py READINGS [--tuning FILE]

It checks first that the replay gives every trial the result the recognizer gave (and fails if not: the decision in
Recognizer.cpp has changed, so this must follow it). Then it gives, natural and raised, the mean over the speakers of
expected words accepted and other words accepted:
- at each `LeastEvidence` near the loosest that keeps other words within 2.5 %, the rule that chooses it;
- for each `MismatchWeight` (how much the hand-priced match of the phone loop's phones with the word counts, beside
  the learnt odds that heard-phones.py chooses), `LeastEvidence` by that rule,
  measured on all speakers and on each person left out of the choice;
- with each speaker's own best threshold, chosen on that speaker's own trials: the most that any threshold learnt per
  voice could give;
- for thresholds that move with what the voice has let the recognizer hear so far (each trial decided only by the
  trials before it), chosen on all but one person and measured on the person left out, beside today's rule chosen alike.
"""

import argparse
import bisect
import collections
import json
import math
import pathlib
import statistics

NEG = -math.inf
ALLOWED_OTHERS = 2.5
KINDS = ("natural", "raised")
THRESHOLDS = [step * 0.25 for step in range(-40, 321)]
MISMATCH_WEIGHTS = [0, 10, 20, 30, 40, 50, 60, 70, 80, 100]
# For a tuning that does not weigh the phone match, or the learnt odds of the heard phones, yet.
PHONE_MATCH = {"MismatchWeight": 0, "UsualMismatch": 0.5,
               "HeardPhoneCosts": {"Dropped": 1, "Added": 0.15, "Changed": 1, "ChangedClose": 0.5},
               "HeardOddsWeight": 0, "UsualHeardOdds": 0, "HeardPhones": None}
VOWELS = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY", "OW", "OY", "UH", "UW"}
CLOSE_PAIRS = {frozenset(pair) for pair in (("P", "B"), ("T", "D"), ("K", "G"), ("F", "V"), ("S", "Z"), ("SH", "ZH"),
                                             ("CH", "JH"), ("TH", "DH"), ("M", "N"), ("N", "NG"), ("L", "R"),
                                             ("W", "UW"), ("Y", "IY"), ("ER", "R"))}


def score(reading):
    return reading[0] if reading else NEG


def read_trials(path):
    """Each speaker's trials in the order heard. Noise and the timings are left out."""
    pending = {}
    by_thread = collections.defaultdict(list)
    for line in open(path, errors="replace"):
        try:
            item = json.loads(line)
        except ValueError:
            continue
        if not isinstance(item, dict):
            continue
        thread = item.get("thread")
        if "utterance" in item:
            pending[thread] = {"warps": [], "utterance": item["utterance"]}
        elif "warp" in item:
            pending.setdefault(thread, {"warps": [], "utterance": None})["warps"].append(item)
        elif "speaker" in item:
            item.update(pending.pop(thread, {"warps": [], "utterance": None}))
            by_thread[thread].append(item)
    speakers = collections.OrderedDict()
    # A thread hears speakers one after another. A run that holds noise taught a recognizer before its noise was
    # played, and the timings hear a few words of each speaker again: of each speaker's runs, the longest is its own.
    runs = []
    for trials in by_thread.values():
        for trial in trials:
            if not runs or runs[-1][-1] is not trials or runs[-1][0] != trial["speaker"]:
                runs.append((trial["speaker"], [], trials))
            runs[-1][1].append(trial)
    for name, run, _ in sorted(runs, key=lambda run: -len(run[1])):
        if name not in speakers and all(trial["trials"] != "noise" for trial in run):
            speakers[name] = run
    return speakers


def phone_edits(heard, way, costs):
    """As PhoneMatch.cpp turns the heard phones into a pronunciation."""
    row = [costs["Dropped"] * column for column in range(len(way) + 1)]
    for phone in heard:
        diagonal, row[0] = row[0], row[0] + costs["Added"]
        for column in range(1, len(way) + 1):
            wanted = way[column - 1]
            close = (phone in VOWELS and wanted in VOWELS) or frozenset((phone, wanted)) in CLOSE_PAIRS
            change = 0 if phone == wanted else costs["ChangedClose"] if close else costs["Changed"]
            changed = diagonal + change
            diagonal = row[column]
            row[column] = min(changed, row[column] + costs["Added"], row[column - 1] + costs["Dropped"])
    return row[-1]


def heard_over_word(warp):
    """The best word on its own, the phone loop's phones mostly within its frames and the word's ways to be said."""
    alone = [(reading, index) for index, reading in enumerate(warp["alone"]) if reading]
    if not alone:
        return None
    (_, first, end), index = max(alone, key=lambda pair: pair[0][0])
    heard = [phone for phone, start, stop in warp["heard"]
             if phone != "SIL" and phone[:1].isupper() and 2 * (min(stop, end) - max(start, first)) > stop - start]
    return index, heard, warp["sounds"][index]


def mismatch(warp, costs):
    """The phone loop's phones over the best word on its own against that word's nearest pronunciation."""
    found = heard_over_word(warp)
    if not found:
        return 1
    _, heard, ways = found
    return min(phone_edits(heard, way, costs) / max(len(way), 1) for way in ways)


def odds_edits(heard, way, odds):
    """As PhoneMatch.cpp prices the heard phones against a pronunciation with the learnt odds."""
    unknown = odds["Unknown"]
    place = {phone: index for index, phone in enumerate(odds["Phones"])}
    added = [odds["Added"][place[phone]] if place.get(phone, len(odds["Added"])) < len(odds["Added"]) else unknown
             for phone in heard]
    dropped = [odds["Dropped"].get(phone, unknown) for phone in way]
    changed = [odds["Changed"].get(phone) for phone in way]
    row = [0.0]
    for cost in dropped:
        row.append(row[-1] + cost)
    for phone, add in zip(heard, added):
        diagonal, row[0] = row[0], row[0] + add
        at = place.get(phone)
        for column in range(1, len(way) + 1):
            costs = changed[column - 1]
            change = costs[at] if costs is not None and at is not None and at < len(costs) else unknown
            changed_here = diagonal + change
            diagonal = row[column]
            row[column] = min(changed_here, row[column] + add, row[column - 1] + dropped[column - 1])
    return row[-1]


def heard_odds(warp, odds):
    """How much likelier, as a log ratio per phone of its nearest way, the loop's phones are said as the best word
    than heard by chance. 0 when no word survived."""
    found = heard_over_word(warp)
    if not found:
        return 0
    _, heard, ways = found
    return max(-odds_edits(heard, way, odds) / max(len(way), 1) for way in ways)


class Decision:
    """The recognizer's reading of one trial, as Recognizer.cpp and SpeechModel.cpp make it."""

    def __init__(self, tuning):
        self.t = {**PHONE_MATCH, **tuning}

    def lead(self, warp):
        best = max((score(r) for r in warp["expected"]), default=NEG)
        if best == NEG:
            return NEG
        return math.inf if warp["decoy"] is None else best - warp["decoy"]

    def evidence(self, warp):
        readings = [r for r in warp["alone"] if r]
        if not readings or warp["phones"] is None:
            return NEG
        best = max(readings, key=lambda r: r[0])
        frames = max(best[2] - best[1], 1)
        bound = self.t["DecoyLeadBound"]
        over_decoys = max(-bound, min(bound, self.lead(warp) / frames))
        return (best[0] - warp["phones"]) / frames + self.t["DecoyLeadWeight"] * over_decoys

    def matched_evidence(self, warp, mismatch_of_warp, odds_of_warp):
        return (self.evidence(warp) + self.t["MismatchWeight"] * (self.t["UsualMismatch"] - mismatch_of_warp)
                + self.t["HeardOddsWeight"] * (odds_of_warp - self.t["UsualHeardOdds"]))

    def phone_readings(self, warp):
        """The phone loop's mismatch with the best word on its own, and the odds of its phones."""
        heard_mismatch = mismatch(warp, self.t["HeardPhoneCosts"]) if "heard" in warp else self.t["UsualMismatch"]
        weighed = "heard" in warp and self.t["HeardOddsWeight"]
        odds = heard_odds(warp, self.t["HeardPhones"]) if weighed else self.t["UsualHeardOdds"]
        return heard_mismatch, odds

    def chosen_warp(self, trial):
        """Of the warps, the one whose word beats the decoys by most, else the one with the most evidence."""
        handicap = self.t["DecoyHandicap"]

        def key(warp):
            beats = self.lead(warp) >= -handicap
            if beats:
                return beats, self.lead(warp)
            return beats, self.matched_evidence(warp, *self.phone_readings(warp))

        warp = trial["warps"][0]
        for other in trial["warps"][1:]:
            if key(other) > key(warp):
                warp = other
        return warp

    def read(self, trial):
        """The evidence, whether the decoys let the word through, whether it spans enough, and the word if confident."""
        if trial["utterance"] is None or not trial["warps"]:
            return None
        handicap = self.t["DecoyHandicap"]
        warp = self.chosen_warp(trial)
        beats = self.lead(warp) >= -handicap
        chosen_from = warp["expected"] if beats else warp["alone"]
        scores = [score(r) for r in chosen_from]
        index = max(range(len(scores)), key=lambda i: scores[i])
        if scores[index] == NEG:
            return None
        scale = self.t["ConfidenceScale"]
        near = sum(math.exp((s - scores[index]) / scale) for s in scores if s != NEG)
        total = near
        if beats and warp["decoy"] is not None:
            total += math.exp((warp["decoy"] - handicap - scores[index]) / scale)
        alone = max((r for r in warp["alone"] if r), key=lambda r: r[0], default=None)
        alone_index = max(range(len(warp["alone"])), key=lambda i: score(warp["alone"][i]))
        heard_mismatch, odds = self.phone_readings(warp)
        return {
            "evidence": self.matched_evidence(warp, heard_mismatch, odds),
            "mismatch": heard_mismatch,
            "odds": odds,
            "beats": beats,
            "covers": alone is not None and (alone[2] - alone[1]) / max(trial["utterance"], 1) >= self.t["LeastCoverage"],
            # Where the evidence for this word suffices, the decoys do not count in its confidence.
            "word": trial["grammar"][index] if 1 / total > 0.65 else None,
            "word_with_evidence": trial["grammar"][index] if 1 / (near if index == alone_index else total) > 0.65
            else None,
            "loop": warp["phones"] / max(warp["frames"], 1) if warp["phones"] is not None else None,
            "decoy_gap": (warp["decoy"] - warp["phones"]) / max(alone[2] - alone[1], 1)
            if alone and warp["decoy"] is not None and warp["phones"] is not None else None,
        }

    def accepted(self, reading, least_evidence):
        if reading is None:
            return None
        least, below, above = regimes(reading, 0.0)
        return above if least_evidence >= least else below


def result_word(trial):
    for item in json.loads(trial["result"])["result"]:
        if item["word"] != "[unk]" and item["conf"] > 0.65:
            return item["word"]
    return None


def regimes(reading, offset):
    """The least threshold at which the evidence suffices, when the voice adds `offset` to it, and the word taken
    below and from that threshold."""
    if reading is None:
        return math.inf, None, None
    below = reading["word"] if reading["beats"] else None
    if not reading["covers"] or reading["evidence"] == NEG:
        return math.inf, below, None
    return -reading["evidence"] - offset, below, reading["word_with_evidence"]


def tabulate(speakers, readings, offsets_of):
    """For each speaker and kind, and for right words, wrong words and other words, the sorted thresholds from which
    the evidence takes them, and those below which the decoys take them."""
    table = {}
    for name, trials in speakers.items():
        offsets = offsets_of(trials, readings[name])
        for kind in KINDS:
            lists = {group: ([], []) for group in ("right", "wrong", "others")}
            expected = unexpected = 0
            for trial, reading, offset in zip(trials, readings[name], offsets):
                if trial["trials"] != kind:
                    continue
                least, below, above = regimes(reading, offset)
                said = trial["spoken"] in trial["grammar"]
                expected += said
                unexpected += not said
                for word, side in ((above, 0), (below, 1)):
                    if word is not None:
                        group = "others" if not said else "right" if word == trial["spoken"] else "wrong"
                        lists[group][side].append(least)
            table[name, kind] = (*(tuple(sorted(side) for side in lists[group]) for group in ("right", "wrong", "others")),
                                 max(expected, 1), max(unexpected, 1))
    return table


def taken(sides, threshold):
    by_evidence, by_decoys = sides
    return bisect.bisect_right(by_evidence, threshold) + len(by_decoys) - bisect.bisect_right(by_decoys, threshold)


def measure(table, names, threshold):
    """Means over the speakers, per kind: accepted, taken for another word, other words accepted (all in %)."""
    sums = {kind: [0.0, 0.0, 0.0] for kind in KINDS}
    for name in names:
        for kind in KINDS:
            right, wrong, others, expected, unexpected = table[name, kind]
            sums[kind][0] += 100 * taken(right, threshold) / expected
            sums[kind][1] += 100 * taken(wrong, threshold) / expected
            sums[kind][2] += 100 * taken(others, threshold) / unexpected
    return {kind: [value / len(names) for value in sums[kind]] for kind in KINDS}


def loosest(table, names):
    chosen = None
    for threshold in THRESHOLDS:
        rates = measure(table, names, threshold)
        if all(rates[kind][2] <= ALLOWED_OTHERS for kind in KINDS):
            chosen = threshold, rates
    return chosen


def accepted_mean(rates):
    return statistics.mean(rates[kind][0] for kind in KINDS)


def describe(rates):
    return "accepted {:5.1f} {:5.1f}  mistaken {:3.1f} {:3.1f}  others {:3.1f} {:3.1f}".format(
        *(rates[kind][0] for kind in KINDS), *(rates[kind][1] for kind in KINDS), *(rates[kind][2] for kind in KINDS))


def moving(feature, weight, share, start):
    """A threshold that loosens by `weight` for each unit that the voice's running `feature` lies below `start`."""
    def offsets(trials, readings):
        value, result = start, []
        for reading in readings:
            result.append(weight * (start - value))
            heard = reading and reading[feature]
            if heard is not None and heard != NEG:
                value += share * (heard - value)
        return result
    return offsets


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("readings")
    parser.add_argument("--tuning", default=pathlib.Path(__file__).parents[2] / "content/speech/recognizer.json")
    arguments = parser.parse_args()
    tuning = json.load(open(arguments.tuning))
    decision = Decision(tuning)
    speakers = read_trials(arguments.readings)
    if not speakers:
        raise SystemExit("No speaker's trials in " + arguments.readings)
    readings = {name: [decision.read(trial) for trial in trials] for name, trials in speakers.items()}
    names = list(speakers)

    differ = sum(decision.accepted(reading, tuning["LeastEvidence"]) != result_word(trial)
                 for name in names for trial, reading in zip(speakers[name], readings[name]))
    trials = sum(len(speakers[name]) for name in names)
    print(f"{len(names)} speakers, {trials} trials; the replay differs from the recognizer in {differ}")
    if differ:
        raise SystemExit("The replay no longer follows the recognizer's decision")

    fixed = tabulate(speakers, readings, lambda trials, _: [0.0] * len(trials))
    chosen = loosest(fixed, names)
    print("\nLeastEvidence (natural, raised)")
    near = [chosen[0] + step for step in (-1, -0.5, 0, 0.5, 1, 1.5, 2)] if chosen else []
    for threshold in sorted({tuning["LeastEvidence"], *near}):
        mark = f"  <- the loosest within {ALLOWED_OTHERS} %" if chosen and threshold == chosen[0] else ""
        print(f"  {threshold:5.2f}  {describe(measure(fixed, names, threshold))}{mark}")

    # The weight of the phone match, each with LeastEvidence chosen by the rule, on all and with each person left out.
    def reweighted(weight):
        change = weight - decision.t["MismatchWeight"]
        usual = decision.t["UsualMismatch"]
        return tabulate(speakers, readings, lambda _, found: [change * (usual - r["mismatch"]) if r else 0.0
                                                              for r in found])
    people = sorted({name.split(".")[0] for name in names})
    print("\nMismatchWeight  LeastEvidence by the rule, on all | mean over each person left out of the choice")
    for weight in MISMATCH_WEIGHTS:
        table = reweighted(weight)
        fit = loosest(table, names)
        runs = []
        for person in people:
            train = [name for name in names if name.split(".")[0] != person]
            left = loosest(table, train)
            if left:
                runs.append(measure(table, [name for name in names if name not in train], left[0]))
        if fit and runs:
            left_out = {kind: [statistics.mean(rates[kind][i] for rates in runs) for i in range(3)] for kind in KINDS}
            print(f"  {weight:5g} {fit[0]:6.2f}  {describe(fit[1])} | {describe(left_out)}")

    # Each speaker at the threshold that suits it, with the others' rate held to the limit across all of them.
    curves = {}
    for name in names:
        curves[name] = []
        for threshold in THRESHOLDS:
            rates = measure(fixed, [name], threshold)
            curves[name].append((sum(rates[k][0] for k in KINDS), [rates[k][2] for k in KINDS]))
    best = None
    for price in [step * 0.1 for step in range(1, 100)]:
        picks = {name: max(range(len(THRESHOLDS)), key=lambda i: curves[name][i][0] - price * sum(curves[name][i][1]))
                 for name in names}
        others = [statistics.mean(curves[name][picks[name]][1][k] for name in names) for k in range(2)]
        accepted = statistics.mean(curves[name][picks[name]][0] / 2 for name in names)
        if max(others) <= ALLOWED_OTHERS and (best is None or accepted > best[0]):
            best = accepted, others
    if best:
        print(f"\nEach speaker's own best threshold: accepted {best[0]:.1f} (mean of natural and raised), "
              f"others {best[1][0]:.1f} {best[1][1]:.1f}; one threshold for all: "
              f"{accepted_mean(chosen[1]) if chosen else math.nan:.1f}")

    # Only what every utterance tells of the voice, whatever was said: the running evidence itself would also learn
    # how often this child says another word.
    rules = {("today",): fixed}
    for feature, start in (("decoy_gap", -42), ("loop", -17)):
        for weight in (0.25, 0.5, 1, 2):
            for share in (0.05, 0.1, 0.3):
                rules[feature, weight, share] = tabulate(speakers, readings, moving(feature, weight, share, start))
    print("\nLeft out    moving threshold chosen on the others, then measured | today's, chosen alike")
    totals = {"moving": [], "today": []}
    for person in people:
        test = [name for name in names if name.split(".")[0] == person]
        train = [name for name in names if name not in test]
        fitted = {rule: loosest(table, train) for rule, table in rules.items()}
        fitted = {rule: fit for rule, fit in fitted.items() if fit}
        if ("today",) not in fitted:
            continue
        rule = max((r for r in fitted if r != ("today",)), key=lambda r: accepted_mean(fitted[r][1]))
        moved = measure(rules[rule], test, fitted[rule][0])
        today = measure(fixed, test, fitted["today",][0])
        totals["moving"].append(moved)
        totals["today"].append(today)
        print(f"  {person:10} {str(rule):26} {describe(moved)} | {describe(today)}")
    mean = {name: {kind: [statistics.mean(rates[kind][i] for rates in runs) for i in range(3)] for kind in KINDS}
            for name, runs in totals.items() if runs}
    if mean:
        print(f"  {'mean':10} {'':26} {describe(mean['moving'])} | {describe(mean['today'])}")


if __name__ == "__main__":
    main()
