"""Numbers the story's lines, which the scripts hold and the battle looks up in one table."""

import re

from .cutscene import Line
from .geometry import StageError

LINE_COUNT = 302
LONGEST_LINE = 48  # four of the bubble's five rows, which leaves room for wrapping


def line_numbers(stages):
    """Each line's number by its text. Those without a number of their own fill the gaps in story order."""
    def story_order(stage):
        return [int(number) for number in re.findall(r"\d+", stage.name)], stage.name

    lines = [parameter for stage in sorted(stages, key=story_order) for scene in stage.scenes
             for _, _, parameters in scene.events for parameter in parameters if isinstance(parameter, Line)]
    numbers = {line.text: line.number for line in lines if line.number}
    free = iter(sorted(set(range(1, len(lines) + LINE_COUNT)) - set(numbers.values())))
    for line in lines:
        if len(line.text) > LONGEST_LINE:
            raise StageError(f"this line does not fit a bubble: {line.text}")
        if line.text.encode("gb2312", "ignore").decode("gb2312") != line.text:
            raise StageError(f"this line has a character outside GB2312: {line.text}")
        if line.text not in numbers:
            numbers[line.text] = next(free)
    return numbers


def line_table(numbers):
    """Line n is entry n - 1."""
    texts = {number: text for text, number in numbers.items()}
    return [texts.get(number, "") for number in range(1, max(texts) + 1)]
