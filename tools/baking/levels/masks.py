"""Operations on pictures and on boolean arrays of their pixels."""

import numpy as np
from PIL import Image


def alpha(picture):
    return np.asarray(picture.getchannel("A"))


def with_alpha(picture, values):
    result = picture.copy()
    result.putalpha(Image.fromarray(values.astype(np.uint8)))
    return result


def atop(picture, overlay):
    """`overlay` painted only where `picture` is."""
    return with_alpha(Image.alpha_composite(picture, overlay), alpha(picture))


def grow(mask, pixels):
    for _ in range(pixels):
        wider = mask.copy()
        wider[1:] |= mask[:-1]
        wider[:-1] |= mask[1:]
        wider[:, 1:] |= mask[:, :-1]
        wider[:, :-1] |= mask[:, 1:]
        mask = wider
    return mask


def centre(mask):
    rows, columns = np.nonzero(mask)
    return np.array([columns.mean(), rows.mean()])


def row_extents(mask):
    """For each row that has pixels: its index, its first column and one past its last."""
    rows = np.flatnonzero(mask.any(axis=1))
    return rows, mask[rows].argmax(axis=1), mask.shape[1] - mask[rows, ::-1].argmax(axis=1)


def islands(mask):
    """Labels the connected areas from 1 up; 0 is the background."""
    parent, spans, above = [0], [], []

    def root(label):
        while parent[label] != label:
            parent[label] = parent[parent[label]]
            label = parent[label]
        return label

    for y, row in enumerate(np.diff(np.pad(mask, ((0, 0), (1, 1))), axis=1)):
        current = []
        for start, end in np.flatnonzero(row).reshape(-1, 2).tolist():
            label = len(parent)
            parent.append(label)
            for other_start, other_end, other in above:
                if other_start < end and start < other_end:
                    parent[root(other)] = label
            current.append((start, end, label))
            spans.append((y, start, end, label))
        above = current

    labels = np.zeros(mask.shape, np.int32)
    for y, start, end, label in spans:
        labels[y, start:end] = root(label)
    return labels
